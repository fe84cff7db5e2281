#pragma once

#include "screens/screen.h"
#include "ui/box_style.h"

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace zk {

// The first screen: the product's title, the player's summary, one card per game, three headline
// numbers and the bottom navigation. It reads the save store once, when it enters the tree.
class HomeScreen : public zk::Screen
{
    Q_OBJECT
    QML_ELEMENT
    // "ZORP KIX!" in two coloured runs.
    Q_PROPERTY(QString title_text READ title_text CONSTANT)
    Q_PROPERTY(int avatar_index READ avatar_index NOTIFY entered)
    Q_PROPERTY(QString player_name READ player_name NOTIFY entered)
    Q_PROPERTY(QString player_title READ player_title NOTIFY entered)
    // 0 to 100.
    Q_PROPERTY(double xp_percent READ xp_percent NOTIFY entered)
    Q_PROPERTY(QString xp_text READ xp_text NOTIFY entered)
    Q_PROPERTY(int star_count READ star_count NOTIFY entered)
    Q_PROPERTY(zk::BoxStyle star_pill_box READ star_pill_box CONSTANT)
    // One map per game in catalogue order: "game" (the catalogue record) and "best_text".
    Q_PROPERTY(QVariantList cards READ cards NOTIFY entered)
    // One map per stats tile: "icon", "icon_size", "value", "caption", "color".
    Q_PROPERTY(QVariantList stats_tiles READ stats_tiles NOTIFY entered)
    // Empty, or the line that says progress is not being saved.
    Q_PROPERTY(QString save_note READ save_note NOTIFY save_note_changed)

public:
    static inline const QString DEFAULT_NAME = QStringLiteral("Player");
    // The pixel sizes of the home screen's texts, so start-up can make their fonts ahead.
    static constexpr std::array<int, 8> TEXT_SIZES{84, 40, 30, 26, 22, 24, 46, 20};

    using Screen::Screen;
    static void open(AppState &app_state, const OpenArgs &args);

    QString save_note() const { return _save_note; }
    void entered_tree() override;

    // The product name with its first word in yellow and the rest in pink, as rich text.
    static QString title_markup();

    QString title_text() const { return title_markup(); }
    int avatar_index() const { return _avatar_index; }
    QString player_name() const { return _player_name; }
    QString player_title() const { return _player_title; }
    double xp_percent() const { return _xp_percent; }
    QString xp_text() const { return _xp_text; }
    int star_count() const { return _star_count; }
    static BoxStyle star_pill_box();
    QVariantList cards() const { return _cards; }
    QVariantList stats_tiles() const { return _stats_tiles; }

    Q_INVOKABLE void open_settings();
    Q_INVOKABLE void open_profile();
    Q_INVOKABLE void open_stats();
    Q_INVOKABLE void open_leaderboards();
    Q_INVOKABLE void open_levels(const QString &game_id);
    // A tab of the bottom navigation other than home.
    Q_INVOKABLE void open_tab(const QString &screen_id);

signals:
    void entered();
    void save_note_changed();

private:
    void read_player(const SaveManager &save);

    int _avatar_index = 0;
    QString _player_name = DEFAULT_NAME;
    QString _player_title;
    double _xp_percent = 0;
    QString _xp_text;
    int _star_count = 0;
    QVariantList _cards;
    QVariantList _stats_tiles;
    QString _save_note;
};

} // namespace zk
