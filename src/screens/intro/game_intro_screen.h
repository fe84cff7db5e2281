#pragma once

#include "screens/screen.h"

#include <QColor>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace zk {

// Introduces one round before it is played: the game with its icon, title and instruction, and
// either the classic best or the level's number, its twist and its three star targets marked
// with the stars already earned there. Start asks for the play screen through its guards.
class GameIntroScreen : public zk::Screen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString game_id READ game_id NOTIFY game_changed)
    Q_PROPERTY(QString title READ title NOTIFY game_changed)
    Q_PROPERTY(QString instruction READ instruction NOTIFY game_changed)
    // The game's accent colour; CYAN for a record without one.
    Q_PROPERTY(QColor accent READ accent NOTIFY game_changed)
    Q_PROPERTY(int level READ level NOTIFY game_changed)
    Q_PROPERTY(bool classic READ classic NOTIFY game_changed)
    Q_PROPERTY(QString level_text READ level_text NOTIFY game_changed)
    // Empty for a plain level and for classic free play; the layout hides the line then.
    Q_PROPERTY(QString twist READ twist NOTIFY game_changed)
    Q_PROPERTY(QString best_text READ best_text NOTIFY progress_changed)
    // One row per star target, easiest first: {"filled", "earned", "star_color", "text",
    // "text_color"}; empty for classic free play.
    Q_PROPERTY(QVariantList targets READ targets NOTIFY progress_changed)
    // Whether the game has a board to play it on.
    Q_PROPERTY(bool playable READ playable NOTIFY game_changed)

public:
    // Whether a game has a board built into this program; GameRegistry answers by default.
    using PlayableCheck = std::function<bool(const QString &game_id)>;

    explicit GameIntroScreen(QQuickItem *parent = nullptr);
    static void open(AppState &app_state, const OpenArgs &args);

    // Asks again at once, so a test can show a game that has no board.
    void set_playable_check(PlayableCheck check);

    void setup(const QVariantMap &params) override;
    bool handle_back() override;
    void entered_tree() override;

    Q_INVOKABLE void start();
    Q_INVOKABLE void open_levels();
    Q_INVOKABLE void go_home();

    const QString &game_id() const { return _game_id; }
    QString title() const;
    QString instruction() const;
    QColor accent() const { return _accent; }
    int level() const { return _level; }
    bool classic() const { return _level == 0; }
    QString level_text() const;
    QString twist() const;
    const QString &best_text() const { return _best_text; }
    const QVariantList &targets() const { return _targets; }
    bool playable() const { return _playable; }

signals:
    void game_changed();
    void progress_changed();

private:
    QString _game_id;
    int _level = 0;
    QVariantMap _game;
    QVariantMap _level_record;
    PlayableCheck _playable_check;
    QColor _accent;
    bool _playable = false;
    QString _best_text;
    QVariantList _targets;
};

} // namespace zk
