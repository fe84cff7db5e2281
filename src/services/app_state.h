#pragma once

#include "services/qml_singleton.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace zk {

// The navigation service: every change of screen is a request here, checked by its guards and
// announced on screen_requested. There is no history; current_screen is the only state.
class AppState : public QObject
{
    Q_OBJECT
    // The id of the last request that passed its guards; "home" at start.
    Q_PROPERTY(QString current_screen READ current_screen NOTIFY current_screen_changed)

public:
    static inline const QString HOME = QStringLiteral("home");
    static inline const QString LEVELS = QStringLiteral("levels");
    static inline const QString INTRO = QStringLiteral("intro");
    static inline const QString PLAY = QStringLiteral("play");
    static inline const QString RESULTS = QStringLiteral("results");
    static inline const QString PROFILE = QStringLiteral("profile");
    static inline const QString STATS = QStringLiteral("stats");
    static inline const QString LEADERBOARDS = QStringLiteral("leaderboards");
    static inline const QString SETTINGS = QStringLiteral("settings");
    static inline const QString PRIVACY = QStringLiteral("privacy");

    // Answers whether a ladder level (1 to 20) of a game is open; the save store owns that rule.
    using LevelGate = std::function<bool(const QString &game_id, int level)>;

    explicit AppState(LevelGate level_unlocked, QObject *parent = nullptr);

    const QString &current_screen() const;

    Q_INVOKABLE void go_home();
    Q_INVOKABLE void open_levels(const QString &game_id);
    Q_INVOKABLE void open_intro(const QString &game_id, int level = 0);
    Q_INVOKABLE void play(const QString &game_id, int level = 0);
    Q_INVOKABLE void open_results(const QString &game_id, const QVariantMap &result);
    Q_INVOKABLE void open_profile();
    Q_INVOKABLE void open_stats();
    Q_INVOKABLE void open_leaderboards(const QString &game_id = QString());
    Q_INVOKABLE void open_settings();
    Q_INVOKABLE void open_privacy();
    // A screen whose request carries an empty record and passes no guard, as one added beside these
    // may be; the root shows whatever registered under the id.
    void open_screen(const QString &screen);

signals:
    void screen_requested(const QString &screen, const QVariantMap &params);
    void current_screen_changed();

private:
    bool known_game(const QString &game_id) const;
    bool level_open(const QString &game_id, int level) const;
    void request(const QString &screen, const QVariantMap &params);

    LevelGate _level_unlocked;
    QString _current_screen = HOME;
};

ZK_QML_SINGLETON_INSTANCE(AppState)

} // namespace zk
