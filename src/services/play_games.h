#pragma once

#include "platform/games_sdk.h"
#include "services/qml_singleton.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace zk {

class SaveManager;

// The leaderboard id of each online board, by board name (a game id or "stars"); an empty or
// missing id keeps that board off line.
struct LeaderboardIds
{
    QHash<QString, QString> of_board;

    QString id(const QString &board) const { return of_board.value(board); }
    // The ids this build was configured with.
    static LeaderboardIds from_build();
    // These ids with a made-up one for each board that has none, so that a simulated games
    // service can put every board online.
    LeaderboardIds with_stand_ins() const;
    // Each id that names a board, to whether lower scores are better on it.
    QHash<QString, bool> lower_is_better_by_id() const;
};

// The online leaderboards: sign-in, the current player, score submission and board queries.
// Scores that cannot be sent yet (signed out, or a board off line) wait in memory as pending
// bests and go out after the next successful sign-in.
class PlayGames : public QObject
{
    Q_OBJECT
    // Empty until the signed-in player's profile has loaded.
    Q_PROPERTY(QString display_name READ display_name NOTIFY player_loaded)

public:
    enum Span { DAILY = 0, WEEKLY = 1, ALL_TIME = 2 };
    Q_ENUM(Span)

    static inline const QString STARS = QStringLiteral("stars");
    static constexpr int TOP_SCORES_MAX = 25;

    PlayGames(GamesSdk &sdk, SaveManager &save, const LeaderboardIds &ids = LeaderboardIds::from_build(),
              QObject *parent = nullptr);
    ~PlayGames() override;

    // Called once by the composition root.
    void start();

    const QString &display_name() const { return _display_name; }

    // The boards in table order: one per game in catalogue order, then "stars".
    Q_INVOKABLE QStringList board_names() const;
    // Board name to its record: "id", "title", "unit", "lower_is_better".
    Q_INVOKABLE QVariantMap boards() const;
    // Empty for an unknown board.
    Q_INVOKABLE QVariantMap board(const QString &name) const;
    // The first board whose id is `id`; an empty id names no board.
    Q_INVOKABLE QString board_for_id(const QString &id) const;

    Q_INVOKABLE bool is_available() const { return _available; }
    Q_INVOKABLE bool is_signed_in() const { return _signed_in; }
    Q_INVOKABLE bool is_configured(const QString &board) const;
    Q_INVOKABLE void sign_in();
    Q_INVOKABLE void submit_round(const QString &game_id, const QVariantMap &result);
    Q_INVOKABLE void submit(const QString &board, qint64 score);
    Q_INVOKABLE void load_board(const QString &board, int span);
    Q_INVOKABLE void show_native(const QString &board, int span);

    // Board name to the best score still waiting to be sent.
    const QMap<QString, qint64> &pending_bests() const { return _pending; }

signals:
    void auth_changed(bool signed_in);
    void player_loaded(const QString &display_name);
    void scores_loaded(const QString &board, int span, const QVariantList &entries);
    void my_score_loaded(const QString &board, int span, const QVariantMap &entry);

private:
    struct Board
    {
        QString name;
        QString id;
        QString title;
        QString unit;
        QString unit_one;
        bool lower_is_better;
        // The save field of the game's classic score; empty for the stars board.
        QString best_key;
    };

    const Board *_board(const QString &name) const;
    // A score held within what the board's save field can keep; a raw round score can be far
    // beyond it.
    qint64 _bounded(const Board &board, qint64 score) const;
    QVariantMap _entry(const GamesScore &score, bool mine) const;
    void _on_authenticated(bool ok);
    void _on_player_loaded(const QString &player_id, const QString &display_name);
    void _on_top_scores(const QString &leaderboard_id, GamesSdk::TimeSpan span, const QList<GamesScore> &scores);
    void _on_player_score(const QString &leaderboard_id, GamesSdk::TimeSpan span, bool has_score,
                          const GamesScore &score);

    GamesSdk &_sdk;
    SaveManager &_save;
    QList<Board> _boards;
    bool _started = false;
    bool _available = false;
    bool _signed_in = false;
    QString _display_name;
    QString _player_id;
    QMap<QString, qint64> _pending;
};

ZK_QML_SINGLETON_INSTANCE(PlayGames)

} // namespace zk
