// Plays every ladder level with the real round rules and a scripted player held to human limits,
// to show that each level's three stars can be reached and that its targets rise in difficulty.
#include "core/levels.h"
#include "games/fast_tap/fast_tap_round.h"
#include "games/number_rush/number_rush_round.h"
#include "games/reaction_test/reaction_round.h"

#include <QTest>

using namespace zk;

namespace {

// The fastest human the ladder may ask for.
constexpr double MAX_TAPS_PER_SECOND = 8.0;
constexpr qint64 FASTEST_REACTION_USEC = 150'000;
constexpr qint64 FASTEST_TILE_USEC = 300'000;
constexpr qint64 FRAME_USEC = 16'667;
// Skill steps from a slow player (0) to the human limit (SKILL_STEPS).
constexpr int SKILL_STEPS = 10;

// Fast Tap with perfect aim: presses only the lit target, never a decoy, one finger lifted
// between presses, the first press one interval after the go.
int play_fast_tap(double taps_per_second)
{
    qint64 now = 0;
    FastTapRound round([&now] { return now; });
    round.start();
    const auto interval = qint64(1'000'000.0 / taps_per_second);
    while (!round.is_finished()) {
        now += interval;
        round.touch_down(0, true);
        round.touch_up(0);
        round.update();
    }
    return round.score();
}

// Reaction Test: ignores every fake, taps the go signal (on its spot) `reaction_usec` after the
// frame that shows it, and starts the next wait as soon as the retry guard allows.
int play_reaction(const QVariantMap &config, qint64 reaction_usec, quint64 seed)
{
    qint64 now = 0;
    ReactionRound round(config, [&now] { return now; }, seed);
    round.start();
    qint64 go_seen = -1;
    qint64 next_wait_at = -1;
    // Far more time than any level needs; a stuck round fails the caller's check instead of hanging.
    while (!round.is_finished() && now < 600'000'000) {
        now += FRAME_USEC;
        round.update();
        if (round.state() == ReactionRound::State::GREEN) {
            if (go_seen < 0)
                go_seen = now;
            if (now + FRAME_USEC > go_seen + reaction_usec) {
                now = go_seen + reaction_usec;
                round.tap(true);
                go_seen = -1;
                next_wait_at = now + ReactionRound::RETRY_GUARD_USEC;
            }
        } else if (round.state() == ReactionRound::State::BETWEEN && now >= next_wait_at) {
            round.tap(true);
        }
    }
    return round.is_finished() ? round.reaction_ms() : 0;
}

// Number Rush: taps the right tile every `tile_usec`, never a wrong one.
int play_number_rush(const QVariantMap &config, qint64 tile_usec, quint64 seed)
{
    qint64 now = 0;
    NumberRushRound round(config, [&now] { return now; }, seed);
    round.shuffle_layout();
    round.start();
    while (!round.is_finished()) {
        now += tile_usec;
        round.tap_number(round.next_number());
        if (round.shuffle_on_correct())
            round.shuffle_layout();
    }
    return round.score();
}

// The score of a player at `skill` (0 slow, SKILL_STEPS at the human limit); for Reaction Test
// the slowest of a few random waits.
int play(const QString &game, int level, int skill)
{
    const QVariantMap config = Levels::config(game, level);
    if (game == "fast_tap")
        return play_fast_tap(MAX_TAPS_PER_SECOND - 0.5 * (SKILL_STEPS - skill));
    if (game == "reaction_test") {
        int slowest = 0;
        for (quint64 seed = 1; seed <= 4; ++seed) {
            const int ms = play_reaction(config, FASTEST_REACTION_USEC + 50'000 * (SKILL_STEPS - skill), seed);
            slowest = ms == 0 ? 0 : std::max(slowest, ms);
            if (ms == 0)
                break;
        }
        return slowest;
    }
    return play_number_rush(config, FASTEST_TILE_USEC + 100'000 * (SKILL_STEPS - skill), quint64(level));
}

} // namespace

class TestLadder : public QObject
{
    Q_OBJECT

private slots:
    void every_level_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("level");
        for (const QString game : {"fast_tap", "reaction_test", "number_rush"}) {
            for (int level = 1; level <= Levels::COUNT; ++level)
                QTest::addRow("%s %d", qPrintable(game), level) << game << level;
        }
    }

    void three_stars_within_human_limits_data() { every_level_data(); }

    void three_stars_within_human_limits()
    {
        QFETCH(QString, game);
        QFETCH(int, level);
        const int score = play(game, level, SKILL_STEPS);
        const QVariantList targets = Levels::get_level(game, level).value("stars").toList();
        QVERIFY2(Levels::stars_for(game, level, score) == 3,
                 qPrintable(QString("best human score %1 misses the three-star target %2")
                                .arg(score)
                                .arg(targets.value(2).toInt())));
    }

    void targets_rise_from_easiest_data() { every_level_data(); }

    // Each target met exactly earns its own star count, and a better player never earns fewer
    // stars than a weaker one.
    void targets_rise_from_easiest()
    {
        QFETCH(QString, game);
        QFETCH(int, level);
        const QVariantList targets = Levels::get_level(game, level).value("stars").toList();
        QCOMPARE(targets.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Levels::stars_for(game, level, targets[i].toInt()), i + 1);

        int previous = 0;
        for (int skill = 0; skill <= SKILL_STEPS; ++skill) {
            const int stars = Levels::stars_for(game, level, play(game, level, skill));
            QVERIFY2(stars >= previous, qPrintable(QString("skill %1 earns %2, skill %3 earned %4")
                                                        .arg(skill)
                                                        .arg(stars)
                                                        .arg(skill - 1)
                                                        .arg(previous)));
            previous = stars;
        }
    }
};

QTEST_GUILESS_MAIN(TestLadder)
#include "test_ladder.moc"
