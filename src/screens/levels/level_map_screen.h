#pragma once

#include "screens/screen.h"

#include <QColor>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zk {

// One game's ladder: its star total, the entry to classic free play with the classic best, the
// ten basic levels and the expert section with its door. Everything it shows is read from the
// save store once, when the screen enters the tree; a later visit builds a new screen.
class LevelMapScreen : public zk::Screen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY game_changed)
    Q_PROPERTY(QString game_id READ game_id NOTIFY game_changed)
    // The game's accent colour; CYAN for a record without one.
    Q_PROPERTY(QColor accent READ accent NOTIFY game_changed)
    Q_PROPERTY(QString star_total_text READ star_total_text NOTIFY progress_changed)
    Q_PROPERTY(QString classic_text READ classic_text NOTIFY progress_changed)
    Q_PROPERTY(QString expert_note READ expert_note NOTIFY progress_changed)
    // One entry per level, {"level", "stars", "locked"}: levels 1 to 10, then the expert ones.
    Q_PROPERTY(QVariantList basic_levels READ basic_levels NOTIFY progress_changed)
    Q_PROPERTY(QVariantList expert_levels READ expert_levels NOTIFY progress_changed)

public:
    explicit LevelMapScreen(QQuickItem *parent = nullptr);
    static void open(AppState &app_state, const OpenArgs &args);

    void setup(const QVariantMap &params) override;
    void entered_tree() override;

    Q_INVOKABLE void go_home();
    Q_INVOKABLE void open_classic();
    Q_INVOKABLE void open_level(int level);

    QString title() const;
    const QString &game_id() const { return _game_id; }
    QColor accent() const { return _accent; }
    const QString &star_total_text() const { return _star_total_text; }
    const QString &classic_text() const { return _classic_text; }
    const QString &expert_note() const { return _expert_note; }
    const QVariantList &basic_levels() const { return _basic_levels; }
    const QVariantList &expert_levels() const { return _expert_levels; }

signals:
    void game_changed();
    void progress_changed();

private:
    QString _game_id;
    QVariantMap _game;
    QColor _accent;
    QString _star_total_text;
    QString _classic_text;
    QString _expert_note;
    QVariantList _basic_levels;
    QVariantList _expert_levels;
};

} // namespace zk
