#pragma once

#include "platform/games_sdk.h"
#include "platform/scripted_answers.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>

namespace zk {

// A scripted games service for tests and for trying the online paths on a desktop. Answers come
// later through the scheduler after the script's delay, or wait while holding is on until a test
// releases them, in any order.
class SimulatedGamesSdk final : public GamesSdk
{
    Q_OBJECT

public:
    struct Script
    {
        bool present = true;
        bool start_ok = true;
        bool already_signed_in = false; // the silent check's answer
        bool sign_in_ok = true;         // the sign-in flow's answer
        QString player_id = QStringLiteral("sim-player");
        QString player_name = QStringLiteral("Sim Player");
        QHash<QString, QList<GamesScore>> top_scores; // per leaderboard id
        // Answered for an id missing from top_scores; with it empty such an id has no scores.
        QList<GamesScore> any_top_scores;
        // The player's own line per id; without one, the player's line in the top scores, if any.
        QHash<QString, GamesScore> own_scores;
        int answer_delay_ms = 0;
    };

    // For trying the online paths by hand: a player already signed in at start, and a few
    // players on every board named (leaderboard id to whether lower scores are better), the
    // player fourth; each answer a moment after its call.
    static Script friendly_script(const QHash<QString, bool> &boards);

    // Answers arrive through `answers`, the app's scheduler or a test's.
    explicit SimulatedGamesSdk(Scheduler &answers, QObject *parent = nullptr);
    SimulatedGamesSdk(Script script, Scheduler &answers, QObject *parent = nullptr);

    Script &script() { return _script; }

    // Tests hold answers here and release them in any order.
    ScriptedAnswers &answers() { return _answers; }

    // What the game asked for, one entry per call.
    const QStringList &calls() const { return _calls; }
    const QList<QPair<QString, qint64>> &submissions() const { return _submissions; }

    bool is_present() const override;
    bool start() override;
    void check_authenticated() override;
    void sign_in() override;
    void load_current_player(bool force_reload) override;
    void submit_score(const QString &leaderboard_id, qint64 score) override;
    void load_top_scores(const QString &leaderboard_id, TimeSpan span, Collection collection,
                         int max_results, bool force_reload) override;
    void load_player_score(const QString &leaderboard_id, TimeSpan span, Collection collection) override;
    void show_leaderboard(const QString &leaderboard_id, TimeSpan span) override;

private:
    void answer(std::function<void()> deliver);
    QList<GamesScore> top_scores_for(const QString &leaderboard_id) const;

    Script _script;
    ScriptedAnswers _answers;
    QStringList _calls;
    QList<QPair<QString, qint64>> _submissions;
};

} // namespace zk
