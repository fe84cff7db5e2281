/*
 * Feeds scripted touches to the tap round and compares the answers, score, decoy count and state
 * that come out. Player supplies the round's clock, so time moves only when a script step or a
 * test sets `now`, and no case waits in real time. Tests with a _data partner run once per row,
 * and the column names there must match the QFETCH names. The other tests move the clock by hand
 * to check values that depend on it.
 */
#include "games/fast_tap/fast_tap_round.h"

#include "core/round_result.h"
#include "round_script.h"

#include <QTest>

using zk::FastTapRound;
using State = FastTapRound::State;

namespace {

QString state_name(State s)
{
    switch (s) {
    case State::READY: return QStringLiteral("READY");
    case State::RUNNING: return QStringLiteral("RUNNING");
    case State::PAUSED: return QStringLiteral("PAUSED");
    case State::FINISHED: return QStringLiteral("FINISHED");
    }
    // Reached only for a value not listed above; the empty name then matches no expected state.
    return {};
}

// Ops: s start, p pause, r resume, F finish, f frame, d<finger> press on the target,
// b<finger> press beside it, x<finger> press on a decoy, u<finger> lift, c cancel all touches.
// Each press adds its answer: y counted, n not counted, E the press found the round over.
struct Player
{
    qint64 now = 0;
    // The round reads `now` through the captured `this`, so a Player must stay where it was built;
    // a copy's round would still read the first one's clock.
    FastTapRound round{[this] { return now; }};

    QString play(const QString &script)
    {
        QString answers;
        for (const ScriptStep &step : parse_script(script)) {
            const qint64 at = seconds_to_usec(step.when);
            now = seconds_to_usec(step.call);
            const QChar op = step.op.at(0);
            const int finger = step.op.mid(1).toInt();
            FastTapRound::Press press;
            bool is_press = true;
            switch (op.toLatin1()) {
            case 'd': press = round.touch_down(finger, true, at); break;
            case 'b': press = round.touch_down(finger, false, at); break;
            case 'x': press = round.decoy_touch(finger, at); break;
            default: is_press = false; break;
            }
            if (is_press) {
                // `ended` is tested first, so a press that finds the time up answers E whatever
                // `counted` says.
                answers += press.ended ? QLatin1Char('E') : press.counted ? QLatin1Char('y') : QLatin1Char('n');
                continue;
            }
            switch (op.toLatin1()) {
            case 's': round.start(); break;
            case 'p': round.pause(); break;
            case 'r': round.resume(); break;
            case 'F': round.finish(); break;
            case 'f': round.update(at); break;
            case 'u': round.touch_up(finger); break;
            case 'c': round.touch_cancel(); break;
            // Aborts the run, so a mistyped op can't pass as a step that does nothing.
            default: qFatal("bad op %s", qPrintable(step.op));
            }
        }
        return answers;
    }
};

} // namespace

class TestFastTapRound : public QObject
{
    Q_OBJECT

private slots:
    void scripted_rounds_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("decoys");
        QTest::addColumn<QString>("state");

        // Lifting finger 0 at 1.2 is not enough, because finger 1 is still down at 1.3 even though
        // its own press did not count.
        QTest::newRow("overlapping fingers score only when none is held")
            << "s@0 d0@1 d1@1.1 u0@1.2 d0@1.3 u0@1.4 u1@1.5 d0@1.6" << "ynny" << 2 << 0 << "RUNNING";
        QTest::newRow("a finger beside the target blocks nothing")
            << "s@0 b0@1 d1@1.1" << "ny" << 1 << 0 << "RUNNING";
        // The first decoy takes the score from 1 to 0, not to -1, and the second still adds to the
        // decoy count.
        QTest::newRow("decoy penalties stop at zero")
            << "s@0 d0@1 u0@1.1 x1@1.2 u1@1.3 x1@1.4" << "yyy" << 0 << 2 << "RUNNING";
        QTest::newRow("decoy penalty takes two")
            << "s@0 d0@1 u0@1.1 d0@1.2 u0@1.3 d0@1.4 u0@1.5 x0@2" << "yyyy" << 1 << 1 << "RUNNING";
        QTest::newRow("a finger on a decoy blocks the next target press")
            << "s@0 x0@1 d1@1.1" << "yn" << 0 << 1 << "RUNNING";
        QTest::newRow("a decoy press counts while another finger is held")
            << "s@0 d0@1 x1@1.1" << "yy" << 0 << 1 << "RUNNING";
        // The pause drops finger 0, so d1 counts without a lift. The late u0 must not release
        // finger 1, which is why d0 at 6 is refused.
        QTest::newRow("a pause forgets held fingers; a late lift changes nothing")
            << "s@0 d0@1 p@2 r@3 d1@4 u0@5 d0@6" << "yyn" << 2 << 0 << "RUNNING";
        // Exactly ten seconds is already over, and the press itself ends the round without any
        // frame.
        QTest::newRow("a press after the ten seconds finds the round over")
            << "s@0 d0@9.9 u0@9.95 d0@10" << "yE" << 1 << 0 << "FINISHED";
        QTest::newRow("a decoy press after the ten seconds is no penalty")
            << "s@0 d0@9.9 u0@9.95 x0@10.5" << "yE" << 1 << 0 << "FINISHED";
        // Five seconds are played before the pause, so after resuming at 20 the round ends at 25;
        // the frame at 24.9 leaves it running.
        QTest::newRow("paused time does not count toward the ten seconds")
            << "s@0 d0@1 u0@1.1 p@5 r@20 d0@24 u0@24.1 f@24.9 d0@25" << "yyE" << 2 << 0 << "FINISHED";
        // The answer is n, not E, because the frame had already ended the round before the press
        // came.
        QTest::newRow("the frame ends the round at ten seconds")
            << "s@0 f@9.999999 f@10 d0@10.1" << "n" << 0 << 0 << "FINISHED";
        QTest::newRow("presses before the start do nothing")
            << "d0@1 x0@2" << "nn" << 0 << 0 << "READY";
        QTest::newRow("presses while paused do nothing")
            << "s@0 p@1 d0@2 x1@3" << "nn" << 0 << 0 << "PAUSED";
        QTest::newRow("presses after finish do nothing")
            << "s@0 F@1 d0@2 x1@3" << "nn" << 0 << 0 << "FINISHED";
        // The second start clears the decoy count and the held fingers 0 and 1; otherwise d2 would
        // be blocked.
        QTest::newRow("start begins again")
            << "s@0 d0@1 x1@2 s@3 d2@4" << "yyy" << 1 << 0 << "RUNNING";
        QTest::newRow("a cancelled touch releases its finger")
            << "s@0 d0@1 c@1.5 d1@2 u1@2.1 d0@3" << "yyy" << 3 << 0 << "RUNNING";
        QTest::newRow("a press is judged at its own time, not its delivery")
            << "s@0 d0@9.9/10.2" << "y" << 1 << 0 << "RUNNING";
    }

    void scripted_rounds()
    {
        QFETCH(QString, script);
        QFETCH(QString, answers);
        QFETCH(int, score);
        QFETCH(int, decoys);
        QFETCH(QString, state);

        Player player;
        // The script runs inside this comparison, so it has to come before the checks that read
        // the round.
        QCOMPARE(player.play(script), answers);
        QCOMPARE(player.round.score(), score);
        QCOMPARE(player.round.decoys_hit(), decoys);
        QCOMPARE(state_name(player.round.state()), state);
    }

    void remaining_time_never_goes_negative()
    {
        Player player;
        QCOMPARE(player.round.remaining_usec(), FastTapRound::DURATION_USEC);
        player.play(QStringLiteral("s@0 p@4 r@6"));
        // No frame follows this change, so the remaining time must come from the clock when asked.
        // 7.5 s less the 2 s pause is 5.5 s played, leaving 4.5 s.
        player.now = 7'500'000;
        QCOMPARE(player.round.remaining_usec(), 4'500'000);
        player.play(QStringLiteral("f@30"));
        QCOMPARE(player.round.remaining_usec(), 0);
        QCOMPARE(player.round.progress(), 1.0);
    }

    void badge_for_data()
    {
        QTest::addColumn<int>("taps");
        QTest::addColumn<QString>("badge");
        // The rows sit on both sides of each limit: 35, 55 and 75 are the first counts to earn the
        // next badge.
        QTest::newRow("0") << 0 << "Warming Up";
        QTest::newRow("34") << 34 << "Warming Up";
        QTest::newRow("35") << 35 << "Quick Fingers";
        QTest::newRow("54") << 54 << "Quick Fingers";
        QTest::newRow("55") << 55 << "Turbo Thumbs";
        QTest::newRow("74") << 74 << "Turbo Thumbs";
        QTest::newRow("75") << 75 << "Tap Legend";
    }

    void badge_for()
    {
        QFETCH(int, taps);
        QFETCH(QString, badge);
        QCOMPARE(FastTapRound::badge_for(taps), badge);
    }

    void detail_text_data()
    {
        QTest::addColumn<int>("decoys");
        QTest::addColumn<QString>("detail");
        // The text depends on the decoy count alone, so two decoys read -4 even in a round where
        // the stop at zero made the real loss smaller.
        QTest::newRow("none") << 0 << "";
        QTest::newRow("one") << 1 << "1 decoy hit (-2)";
        QTest::newRow("two") << 2 << "2 decoys hit (-4)";
        QTest::newRow("three") << 3 << "3 decoys hit (-6)";
    }

    void detail_text()
    {
        QFETCH(int, decoys);
        QFETCH(QString, detail);
        QCOMPARE(FastTapRound::detail_text(decoys), detail);
    }

    void result_record_of_a_finished_round()
    {
        Player player;
        // Three counted taps less one decoy penalty of two give the score of 1.
        player.play(QStringLiteral("s@0 d0@1 u0@1.1 d0@2 u0@2.1 d0@3 u0@3.1 x0@4 f@10"));
        const QVariantMap expected{
            {QStringLiteral("game_id"), QStringLiteral("fast_tap")},
            {QStringLiteral("score"), 1},
            {QStringLiteral("value_text"), QStringLiteral("1")},
            {QStringLiteral("unit_text"), QStringLiteral("taps in 10 seconds")},
            {QStringLiteral("detail_text"), QStringLiteral("1 decoy hit (-2)")},
            {QStringLiteral("badge"), QStringLiteral("Warming Up")},
            {QStringLiteral("end_message"), QStringLiteral("Time's up!")},
            {QStringLiteral("end_sound"), QStringLiteral("end")},
        };
        QCOMPARE(player.round.result(), expected);
        // A finished round's record must stay the same however far the clock moves on.
        player.now = 99'000'000;
        QCOMPARE(player.round.result(), expected);
    }
};

QTEST_GUILESS_MAIN(TestFastTapRound)
#include "test_fast_tap_round.moc"
