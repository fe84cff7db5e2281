/*
 * Random operations are fed to three game rounds while a small model in local variables, such as
 * running time, counted presses and ends, is kept beside each one and compared with it after every
 * event. The rounds read the time from a lambda over a local variable, so time passes only when
 * the loop advances it. Each test has its own fixed seed and the same build replays the same
 * scripts, so a failure comes back on the next run. Adding, removing or moving a random draw
 * changes everything drawn after it.
 */
#include "core/random_source.h"
#include "games/fast_tap/fast_tap_round.h"
#include "games/number_rush/number_rush_round.h"
#include "games/reaction_test/reaction_round.h"

#include <QTest>

using namespace zk;

// Replays thousands of seeded random event scripts against each round and checks what must hold
// whatever the player does: scores in bounds, one end per round, paused time never counted.
namespace {

constexpr int SCRIPTS = 2000;
// The number test doubles this to 120 events.
constexpr int EVENTS = 60;

// Mostly quick successions of events, sometimes a long gap.
qint64 next_gap(RandomSource &rng)
{
    // Times are in microseconds: about one gap in ten can reach 4 seconds, the rest stay within
    // 250 ms. A gap may be zero, so two events can share one time.
    return rng.uniform_int(0, 9) == 0 ? rng.uniform_int(0, 4'000'000) : rng.uniform_int(0, 250'000);
}

// An event stamped up to 30 ms before it reaches the round, as queued touches are.
qint64 stamp(RandomSource &rng, qint64 now)
{
    // A stamp may lie before the previous event, or below zero early in a script, so the rounds
    // also meet times that run backwards.
    return rng.uniform_int(0, 3) == 0 ? now - rng.uniform_int(0, 30'000) : now;
}

// CHECK passes its caller's s and e here, so loops that use the macro must keep those names.
// QVERIFY2 returns from the current function on failure, which means CHECK belongs directly in a
// void test. It evaluates a failing condition twice, so conditions must have no side effects.
QByteArray where(int script, int event)
{
    return QStringLiteral("script %1, event %2").arg(script).arg(event).toLatin1();
}

// The failure message names the script and the event; it is built only when a check fails.
#define CHECK(cond)                                                                            \
    do {                                                                                       \
        if (!(cond))                                                                           \
            QVERIFY2(cond, where(s, e).constData());                                           \
    } while (false)

} // namespace

class TestRoundProperties : public QObject
{
    Q_OBJECT

private slots:
    void fast_tap()
    {
        RandomSource rng(1);
        int ended_scripts = 0;
        for (int s = 0; s < SCRIPTS; ++s) {
            qint64 now = 0;
            // The lambda holds a reference to now, which therefore has to be declared before the
            // round and outlive it.
            FastTapRound round([&now] { return now; });
            // Now and then a script probes the idle round before any start.
            if (rng.uniform_int(0, 9) != 0)
                round.start();
            qint64 running_time = 0;
            int counted = 0;
            int ends = 0;
            for (int e = 0; e < EVENTS; ++e) {
                const qint64 gap = next_gap(rng);
                // The state is read before the operation, because the gap belongs to whatever
                // state held while it passed. After a pause, a gap of 200'000 moves now but not
                // running_time.
                if (round.state() == FastTapRound::State::RUNNING)
                    running_time += gap;
                now += gap;
                const bool was_running = round.state() == FastTapRound::State::RUNNING;
                const bool was_finished = round.is_finished();
                const int finger = int(rng.uniform_int(0, 3));
                // Operations that return no press leave this at its defaults, and the checks below
                // read it after all of them.
                FastTapRound::Press press;
                bool restarted = false;
                // Restart and finish have a second draw to keep them rare, about 1 in 100 and 1 in
                // 200 events, so that many rounds run on to their own end.
                switch (rng.uniform_int(0, 19)) {
                case 0:
                    if (rng.uniform_int(0, 4) == 0) {
                        restarted = true;
                        round.start();
                        // The model restarts with the round; otherwise the limit of one end would
                        // span two rounds.
                        running_time = counted = ends = 0;
                    }
                    break;
                case 1: round.pause(); break;
                case 2: round.resume(); break;
                case 3:
                    if (rng.uniform_int(0, 9) == 0)
                        round.finish();
                    break;
                case 4: case 5: round.update(stamp(rng, now)); break;
                case 6: case 7: press = round.decoy_touch(finger, stamp(rng, now)); break;
                case 8: case 9: case 10: case 11: round.touch_up(finger); break;
                case 12: round.touch_cancel(); break;
                // Fingers are drawn without tracking which are down, so a finger may go down twice
                // or lift without having touched.
                default: press = round.touch_down(finger, rng.uniform_int(0, 5) != 0, stamp(rng, now)); break;
                }
                if (press.counted && !press.ended && round.state() == FastTapRound::State::RUNNING)
                    ++counted;
                if (press.ended) {
                    ++ends;
                    // The press that ends a round must find it running, and it is not itself
                    // counted.
                    CHECK(was_running && round.is_finished() && !press.counted);
                }
                CHECK(ends <= 1);
                CHECK(!was_finished || restarted || round.is_finished());
                CHECK(round.score() >= 0 && round.score() <= counted);
                CHECK(round.remaining_usec() >= 0 && round.remaining_usec() <= FastTapRound::DURATION_USEC);
                // running_time takes in the whole gap that crosses the end, so a finished clock
                // may show less. Until then, idle and paused included, the two must match exactly.
                if (round.is_finished())
                    CHECK(round.clock.elapsed_usec() <= running_time);
                else
                    CHECK(round.clock.elapsed_usec() == running_time);
                // The margin of 30'000 equals the furthest that stamp() dates an event back.
                // Beyond it a plain update() has to end the round.
                if (round.state() == FastTapRound::State::RUNNING && running_time >= FastTapRound::DURATION_USEC + 30'000) {
                    round.update();
                    CHECK(round.is_finished());
                }
            }
            // Only ends reported by a press since the last restart count here, not those from
            // finish() or update(). More than 100 of the 2000 scripts must have one.
            ended_scripts += ends > 0;
        }
        // Scripts that never reach an end would check nothing about it.
        QVERIFY2(ended_scripts > SCRIPTS / 20, qPrintable(QString::number(ended_scripts)));
    }

    void reaction_test()
    {
        RandomSource rng(2);
        int ended_scripts = 0;
        for (int s = 0; s < SCRIPTS; ++s) {
            qint64 now = 0;
            // Some values are deliberately out of range, such as -1 attempts. The checks read the
            // settings back from the round instead of from this map.
            QVariantMap config{
                {QStringLiteral("attempts"), int(rng.uniform_int(-1, 3))},
                {QStringLiteral("random_spot"), rng.uniform_int(0, 1) == 1},
                {QStringLiteral("fake_flash"), rng.uniform_int(0, 1) == 1},
                {QStringLiteral("fake_count"), int(rng.uniform_int(-1, 5))},
                {QStringLiteral("long_wait"), rng.uniform_int(0, 1) == 1},
            };
            ReactionRound round(config, [&now] { return now; }, quint64(s));
            round.await_go_shown = rng.uniform_int(0, 1) == 1;
            int ends = 0;
            int false_starts = 0;
            // When false, the checks on delay and fakes are skipped for the whole script, even if
            // a later restart gives the round a delay.
            const bool waited = rng.uniform_int(0, 9) != 0;
            if (waited)
                round.start();
            for (int e = 0; e < EVENTS; ++e) {
                // Lands near the go moment so that taps often give valid attempts. With 1'200'000
                // left to wait and a draw of 5'000, now moves by 1'205'000; the max() keeps time
                // from going back when the delay has already passed.
                if (round.state() == ReactionRound::State::WAITING && rng.uniform_int(0, 1) == 0) {
                    // Skip to a frame just after the go moment, as a board's frames would find it.
                    now += std::max<qint64>(0, round.delay_usec() - round.clock.elapsed_usec())
                           + rng.uniform_int(0, 20'000);
                    round.update(now);
                    if (rng.uniform_int(0, 3) != 0)
                        round.mark_go_shown(now + rng.uniform_int(0, 20'000));
                }
                now += next_gap(rng);
                const ReactionRound::State before = round.state();
                const qsizetype attempts_before = round.attempt_usecs().size();
                // Kept in a variable because the checks below depend on which operation ran: 0 may
                // restart, 1 to 4 pause, resume or finish, and 5 upwards are updates, go marks and
                // taps.
                const int op = int(rng.uniform_int(0, 19));
                ReactionRound::Press press;
                switch (op) {
                case 0:
                    if (rng.uniform_int(0, 3) == 0) {
                        round.start();
                        ends = 0;
                        false_starts = 0;
                    }
                    break;
                case 1: round.pause(); break;
                case 2: case 3: round.resume(); break;
                case 4:
                    if (rng.uniform_int(0, 9) == 0)
                        round.finish();
                    break;
                case 5: case 6: case 7: round.update(stamp(rng, now)); break;
                case 8: round.mark_go_shown(now); break;
                default: press = round.tap(rng.uniform_int(0, 2) != 0, stamp(rng, now)); break;
                }
                const auto state = round.state();
                ends += press.ended;
                CHECK(ends <= 1);
                CHECK(!press.ended || state == ReactionRound::State::FINISHED);
                if (before == ReactionRound::State::FINISHED && op != 0)
                    CHECK(state == ReactionRound::State::FINISHED);
                // Updates, go marks and taps must not wake a paused round.
                if (before == ReactionRound::State::PAUSED && op >= 5)
                    CHECK(state == ReactionRound::State::PAUSED);
                CHECK(round.false_starts() >= false_starts);
                false_starts = round.false_starts();
                CHECK(round.attempt_usecs().size() <= round.attempts_needed());
                for (const qint64 usec : round.attempt_usecs())
                    CHECK(usec >= ReactionRound::MIN_VALID_USEC && usec < ReactionRound::TIMEOUT_USEC);
                if (press.ended) {
                    QCOMPARE(round.attempt_usecs().size(), qsizetype(round.attempts_needed()));
                    qint64 sum = 0;
                    for (const qint64 usec : round.attempt_usecs())
                        sum += usec;
                    // The mean is an integer division that drops the remainder: 250'000 and
                    // 250'001 give 250'000.
                    QCOMPARE(round.reaction_usec(), sum / round.attempts_needed());
                    CHECK(attempts_before + 1 == round.attempt_usecs().size());
                }
                if (waited) {
                    const qint64 longest = round.long_wait() ? ReactionRound::LONG_MAX_DELAY_USEC
                                                             : ReactionRound::MAX_DELAY_USEC;
                    CHECK(round.delay_usec() >= ReactionRound::MIN_DELAY_USEC && round.delay_usec() <= longest);
                    const QList<qint64> fakes = round.fake_usecs();
                    // Together with the next check, this requires fake_count() to be at least 1
                    // whenever fakes are on, even if the config asked for 0 or -1.
                    CHECK(fakes.size() <= (round.fake_flash() ? round.fake_count() : 0));
                    if (round.fake_flash())
                        CHECK(!fakes.isEmpty());
                    for (qsizetype k = 0; k < fakes.size(); ++k) {
                        CHECK(fakes[k] >= ReactionRound::FAKE_EARLIEST_USEC);
                        // Each fake needs a full slot before the go moment, and the spacing check
                        // keeps the slots in ascending order without overlap.
                        CHECK(fakes[k] + ReactionRound::FAKE_SLOT_USEC <= round.delay_usec());
                        if (k > 0)
                            CHECK(fakes[k] - fakes[k - 1] >= ReactionRound::FAKE_SLOT_USEC);
                    }
                }
                if (round.is_fake_flash_showing())
                    CHECK(state == ReactionRound::State::WAITING);
            }
            ended_scripts += ends > 0;
        }
        // Scripts that never reach an end would check nothing about it.
        QVERIFY2(ended_scripts > SCRIPTS / 20, qPrintable(QString::number(ended_scripts)));
    }

    void number_rush()
    {
        RandomSource rng(3);
        int ended_scripts = 0;
        for (int s = 0; s < SCRIPTS; ++s) {
            qint64 now = 0;
            QVariantMap config{
                {QStringLiteral("tiles"), int(rng.uniform_int(0, 40))},
                {QStringLiteral("countdown"), rng.uniform_int(0, 1) == 1},
                {QStringLiteral("only_even"), rng.uniform_int(0, 1) == 1},
            };
            NumberRushRound round(config, [&now] { return now; }, quint64(s));
            round.shuffle_layout();
            if (rng.uniform_int(0, 9) != 0)
                round.start();
            qint64 running_time = 0;
            int wrong = 0;
            int correct = 0;
            int ends = 0;
            // -1 means no final score has been seen yet, which works because scores are checked to
            // be at least 0.
            int final_score = -1;
            for (int e = 0; e < EVENTS * 2; ++e) {
                const qint64 gap = next_gap(rng);
                if (round.state() == NumberRushRound::State::RUNNING)
                    running_time += gap;
                now += gap;
                NumberRushRound::Press press;
                switch (rng.uniform_int(0, 19)) {
                case 0:
                    if (rng.uniform_int(0, 3) == 0) {
                        round.start();
                        running_time = wrong = correct = ends = 0;
                        final_score = -1;
                    }
                    break;
                case 1: round.pause(); break;
                case 2: round.resume(); break;
                case 3:
                    if (rng.uniform_int(0, 19) == 0)
                        round.finish();
                    break;
                case 4: round.shuffle_layout(); break;
                // The random range goes past both ends of the tile numbers, from -1 to
                // tile_count() + 1, so taps on numbers without a tile are tried too.
                default: {
                    // Favour the right tile so that rounds get to their end.
                    const int number = rng.uniform_int(0, 2) == 0 ? round.next_number()
                                                                  : int(rng.uniform_int(-1, round.tile_count() + 1));
                    press = round.tap_number(number);
                    break;
                }
                }
                wrong += press.answer == NumberRushRound::Tap::WRONG;
                correct += press.answer == NumberRushRound::Tap::CORRECT;
                ends += press.ended;
                CHECK(ends <= 1);
                QCOMPARE(round.mistakes(), wrong);
                // Only correct taps reduce what remains: 10 targets and 3 correct taps leave 7,
                // whatever the number of mistakes.
                QCOMPARE(round.remaining(), int(round.targets().size()) - correct);
                CHECK(!press.ended || (round.is_finished() && round.remaining() == 0));
                CHECK(round.score() >= 0 && round.score() <= NumberRushRound::BASE_SCORE);
                // Unlike in the fast tap test, this stays exact after the end, since the model
                // stops adding gaps once the round is no longer running.
                QCOMPARE(round.elapsed_usec(), running_time);
                if (round.is_finished()) {
                    // The first score seen after the end is stored, and later taps, pauses or
                    // shuffles must not change it.
                    if (final_score < 0)
                        final_score = round.score();
                    QCOMPARE(round.score(), final_score);
                }
                QCOMPARE(int(round.layout().size()), round.tile_count());
            }
            ended_scripts += ends > 0;
        }
        // Scripts that never reach an end would check nothing about it.
        QVERIFY2(ended_scripts > SCRIPTS / 20, qPrintable(QString::number(ended_scripts)));
    }
};

// Runs without a GUI application, so no display is needed. The moc include must follow because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestRoundProperties)
#include "test_round_properties.moc"
