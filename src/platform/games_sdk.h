#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace zk {

// One line of a leaderboard as the games service reports it.
struct GamesScore
{
    qint64 rank = 0;
    QString holder_display_name;
    QString display_score;
    qint64 raw_score = 0;
    QString holder_player_id; // empty when the service does not say
};

// The phone's games service (sign-in, the current player, leaderboards), reduced to the calls the
// game makes and the answers it relies on. Every answer is a signal of this object, which lives on
// the UI thread; an implementation may emit from any thread, and the leaderboards service connects
// queued, so answers always arrive later through the UI thread's event loop.
class GamesSdk : public QObject
{
    Q_OBJECT

public:
    enum class TimeSpan { Daily, Weekly, AllTime };
    Q_ENUM(TimeSpan)
    enum class Collection { Public };
    Q_ENUM(Collection)

    explicit GamesSdk(QObject *parent = nullptr);

    // True only on a phone whose build carries the games service.
    virtual bool is_present() const = 0;
    // Starts the service's library; false when it did not come up.
    virtual bool start() = 0;

    // Both answer authenticated: the first without any screen, the second with the sign-in flow.
    virtual void check_authenticated() = 0;
    virtual void sign_in() = 0;
    // Answers current_player_loaded.
    virtual void load_current_player(bool force_reload) = 0;
    virtual void submit_score(const QString &leaderboard_id, qint64 score) = 0;
    // Answers top_scores_loaded with the id and span asked for.
    virtual void load_top_scores(const QString &leaderboard_id, TimeSpan span, Collection collection,
                                 int max_results, bool force_reload) = 0;
    // Answers player_score_loaded with the id and span asked for.
    virtual void load_player_score(const QString &leaderboard_id, TimeSpan span, Collection collection) = 0;
    // Opens the service's own view of one leaderboard.
    virtual void show_leaderboard(const QString &leaderboard_id, TimeSpan span) = 0;

signals:
    void authenticated(bool signed_in);
    void current_player_loaded(const QString &player_id, const QString &display_name);
    void top_scores_loaded(const QString &leaderboard_id, zk::GamesSdk::TimeSpan span,
                           const QList<zk::GamesScore> &scores);
    // `has_score` is false when the player holds no score on that board and span.
    void player_score_loaded(const QString &leaderboard_id, zk::GamesSdk::TimeSpan span, bool has_score,
                             const zk::GamesScore &score);
};

} // namespace zk

Q_DECLARE_METATYPE(zk::GamesScore)
