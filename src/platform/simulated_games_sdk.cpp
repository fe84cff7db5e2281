/*
 * Plays a games service from a script: each request is written to the call log at once, and those
 * that have an answer queue a closure that emits the matching signal later. The closures read the
 * script when they run, not when the request is made, so changing it in between changes the
 * answer. Submitted scores are only recorded and do not alter the scripted boards. start answers
 * through its return value, while submit_score and show_leaderboard emit nothing.
 */
#include "platform/simulated_games_sdk.h"

#include <QLoggingCategory>

#include <algorithm>

namespace zk {

namespace {
Q_LOGGING_CATEGORY(simulated_games, "zk.simulated.games", QtWarningMsg)

QString span_name(GamesSdk::TimeSpan span)
{
    switch (span) {
    case GamesSdk::TimeSpan::Daily:
        return QStringLiteral("daily");
    case GamesSdk::TimeSpan::Weekly:
        return QStringLiteral("weekly");
    case GamesSdk::TimeSpan::AllTime:
        break;
    }
    // AllTime breaks out to here, so a value outside the enum also gets a name.
    return QStringLiteral("all_time");
}
} // namespace

SimulatedGamesSdk::Script SimulatedGamesSdk::friendly_script(const QHash<QString, bool> &boards)
{
    Script script;
    script.answer_delay_ms = 400;
    script.already_signed_in = true;
    script.player_id = QStringLiteral("sim-player");
    script.player_name = QStringLiteral("Sim Player");
    const QStringList names{QStringLiteral("Nova"), QStringLiteral("Blip"), QStringLiteral("Quark"),
                            script.player_name, QStringLiteral("Pixel"), QStringLiteral("Zed")};
    // Both lists run best first and are matched to the six names by position, so all three must
    // keep the same length. A board flagged true takes the ascending list, because lower is better
    // there.
    const QList<qint64> higher{96, 88, 81, 74, 62, 50};
    const QList<qint64> lower{182, 197, 210, 226, 241, 265};
    for (auto it = boards.cbegin(); it != boards.cend(); ++it) {
        const QList<qint64> &values = it.value() ? lower : higher;
        QList<GamesScore> scores;
        for (int i = 0; i < names.size(); ++i) {
            // Index 3 is where names holds the script's own player, who so gets place 4 with 74,
            // or 226 on a lower-is-better board. Giving that line the script's player id is what
            // lets load_player_score find it.
            const bool mine = i == 3;
            scores.append({i + 1, names.at(i), QString::number(values.at(i)), values.at(i),
                           mine ? script.player_id : QStringLiteral("sim-other-%1").arg(i)});
        }
        script.top_scores.insert(it.key(), scores);
    }
    return script;
}

SimulatedGamesSdk::SimulatedGamesSdk(Scheduler &answers, QObject *parent)
    : SimulatedGamesSdk(Script{}, answers, parent)
{
}

SimulatedGamesSdk::SimulatedGamesSdk(Script script, Scheduler &answers, QObject *parent)
    : GamesSdk(parent)
    , _script(std::move(script))
    , _answers(this, answers)
{
}

void SimulatedGamesSdk::answer(std::function<void()> deliver)
{
    // The delay is read now, at the request, so a later change to it does not move an answer
    // already queued.
    _answers.answer(std::move(deliver), _script.answer_delay_ms);
}

QList<GamesScore> SimulatedGamesSdk::top_scores_for(const QString &leaderboard_id) const
{
    // The fallback applies only to an id with no entry; an id entered with an empty list stays
    // empty.
    return _script.top_scores.value(leaderboard_id, _script.any_top_scores);
}

bool SimulatedGamesSdk::is_present() const
{
    return _script.present;
}

bool SimulatedGamesSdk::start()
{
    _calls << QStringLiteral("start");
    return _script.start_ok;
}

void SimulatedGamesSdk::check_authenticated()
{
    _calls << QStringLiteral("check_authenticated");
    answer([this] { emit authenticated(_script.already_signed_in); });
}

void SimulatedGamesSdk::sign_in()
{
    _calls << QStringLiteral("sign_in");
    qCInfo(simulated_games) << "sign-in flow shown";
    answer([this] { emit authenticated(_script.sign_in_ok); });
}

void SimulatedGamesSdk::load_current_player(bool force_reload)
{
    _calls << QStringLiteral("load_current_player force=%1").arg(force_reload);
    answer([this] { emit current_player_loaded(_script.player_id, _script.player_name); });
}

void SimulatedGamesSdk::submit_score(const QString &leaderboard_id, qint64 score)
{
    _calls << QStringLiteral("submit_score %1 %2").arg(leaderboard_id).arg(score);
    _submissions.append({leaderboard_id, score});
    qCInfo(simulated_games) << "score submitted:" << score;
}

void SimulatedGamesSdk::load_top_scores(const QString &leaderboard_id, TimeSpan span, Collection collection,
                                        int max_results, bool force_reload)
{
    _calls << QStringLiteral("load_top_scores %1 %2 %3 max=%4 force=%5")
                  .arg(leaderboard_id, span_name(span),
                       collection == Collection::Public ? QStringLiteral("public") : QStringLiteral("other"))
                  .arg(max_results)
                  .arg(force_reload);
    // The id, span and limit are copied because the caller's arguments may be gone when the
    // closure runs. The collection and the reload flag reach only the call log.
    answer([this, leaderboard_id, span, max_results] {
        QList<GamesScore> scores = top_scores_for(leaderboard_id);
        // A negative limit cuts nothing and 0 leaves no scores. On a friendly board of six, a
        // limit of 4 still includes the player's line and a limit of 3 drops it.
        if (max_results >= 0 && scores.size() > max_results)
            scores.resize(max_results);
        emit top_scores_loaded(leaderboard_id, span, scores);
    });
}

void SimulatedGamesSdk::load_player_score(const QString &leaderboard_id, TimeSpan span, Collection collection)
{
    _calls << QStringLiteral("load_player_score %1 %2 %3")
                  .arg(leaderboard_id, span_name(span),
                       collection == Collection::Public ? QStringLiteral("public") : QStringLiteral("other"));
    answer([this, leaderboard_id, span] {
        // An own_scores entry wins over the board, even where the two disagree.
        if (_script.own_scores.contains(leaderboard_id)) {
            emit player_score_loaded(leaderboard_id, span, true, _script.own_scores.value(leaderboard_id));
            return;
        }
        const QList<GamesScore> scores = top_scores_for(leaderboard_id);
        const auto mine = std::find_if(scores.begin(), scores.end(), [this](const GamesScore &score) {
            // Without the empty check, a line with no holder id would match a script whose player
            // id is empty too.
            return !score.holder_player_id.isEmpty() && score.holder_player_id == _script.player_id;
        });
        // A missing line is still answered, with false and a blank score, so a caller waiting for
        // the signal gets one.
        if (mine == scores.end())
            emit player_score_loaded(leaderboard_id, span, false, GamesScore{});
        else
            emit player_score_loaded(leaderboard_id, span, true, *mine);
    });
}

void SimulatedGamesSdk::show_leaderboard(const QString &leaderboard_id, TimeSpan span)
{
    _calls << QStringLiteral("show_leaderboard %1 %2").arg(leaderboard_id, span_name(span));
    qCInfo(simulated_games) << "leaderboard view shown for span" << span_name(span);
}

} // namespace zk
