/*
 * Plays scripted taps, frames and pauses against ReactionRound on a clock the test sets, then
 * checks the state, false starts, reactions and texts that result. Waits have a random length, so
 * Player resolves times such as g+0.25 against the current wait just before each step and notes
 * where a new wait begins; it keeps its place between calls of play(). A round times a reaction
 * from the frame that noticed the go signal or, with await_go_shown, from the reported
 * presentation of that frame. The helpers for fake flashes, rounding, badges and the spot's place
 * are tested directly.
 */
#include "games/reaction_test/reaction_round.h"

#include "round_script.h"

#include <QTest>

using zk::RandomSource;
using zk::ReactionRound;
using State = ReactionRound::State;

namespace {

// The enum's number picks the name, so the table must keep the order of State's values, all eight
// of them.
QString state_name(State s)
{
    static const char *const names[] = {"READY",  "WAITING", "GREEN",  "TOO_SOON",
                                        "MISSED", "BETWEEN", "PAUSED", "FINISHED"};
    return QString::fromLatin1(names[int(s)]);
}

// Ops: s start, p pause, r resume, F finish, f frame, t tap on the spot, o tap off the spot,
// m the board presented the go frame. Times are seconds, absolute or relative to the current
// wait: "g+0.25" after its go moment, "k+0.1" after its first fake flash began.
struct Player
{
    qint64 now = 0;
    // Clock reading at which the current wait began, the base for times written with g and k.
    qint64 wait_start = 0;
    ReactionRound round;
    // One character per tap: E if it ended the round, otherwise a dot. It is a member, so it grows
    // over several calls of play().
    QString answers;

    Player(const QVariantMap &config, bool await_go_shown)
        : round(config, [this] { return now; }, 20240611)
    {
        // Set before any step runs. When true, reaching the go moment is not enough: the reaction
        // counts from the time given to mark_go_shown(), and a tap before that report is a false
        // start.
        round.await_go_shown = await_go_shown;
    }

    qint64 resolve(const QString &when) const
    {
        // A bare g is the go moment itself, and g-0.5 lies half a second before it. Until a new
        // wait begins, g still belongs to the last one, so t@g+1 after a reaction is measured from
        // the go signal just answered.
        if (when.startsWith(QLatin1Char('g')))
            return wait_start + round.delay_usec() + seconds_to_usec(when.mid(1));
        if (when.startsWith(QLatin1Char('k')))
            return wait_start + round.fake_at_usec() + seconds_to_usec(when.mid(1));
        return seconds_to_usec(when);
    }

    void play(const QString &script)
    {
        for (const ScriptStep &step : parse_script(script)) {
            // Both times are resolved before the operation runs, because a step that begins a new
            // wait can change the delay they are measured with.
            const qint64 at = resolve(step.when);
            now = resolve(step.call);
            // Read before the switch, to tell a step that enters WAITING from one that finds the
            // round there already.
            const State before = round.state();
            switch (step.op.at(0).toLatin1()) {
            case 's': round.start(); break;
            case 'p': round.pause(); break;
            case 'r': round.resume(); break;
            case 'F': round.finish(); break;
            case 'f': round.update(at); break;
            case 'm': round.mark_go_shown(at); break;
            case 't': answers += round.tap(true, at).ended ? QLatin1Char('E') : QLatin1Char('.'); break;
            case 'o': answers += round.tap(false, at).ended ? QLatin1Char('E') : QLatin1Char('.'); break;
            default: qFatal("bad op %s", qPrintable(step.op));
            }
            // A frame or an ignored tap that leaves the round WAITING must not move the base. A
            // start is the exception, since it begins a new wait even from WAITING. A resume into
            // WAITING comes from PAUSED and so counts as new.
            const bool new_wait = round.state() == State::WAITING
                                  && (before != State::WAITING || step.op == QLatin1String("s"));
            // The step's own stamp, not the delivery time in now, since the two can differ.
            if (new_wait)
                wait_start = at;
        }
    }

    QString attempts() const
    {
        QStringList list;
        for (const qint64 usec : round.attempt_usecs())
            list.append(QString::number(ReactionRound::rounded_ms(usec)));
        return list.join(QLatin1Char(','));
    }
};

using Config = QVariantMap;

} // namespace

class TestReactionRound : public QObject
{
    Q_OBJECT

private slots:
    void scripted_rounds_data()
    {
        QTest::addColumn<Config>("config");
        QTest::addColumn<bool>("await_go_shown");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("false_starts");
        QTest::addColumn<QString>("attempts");
        QTest::addColumn<int>("reaction_ms");
        QTest::addColumn<QString>("detail");

        const Config none;
        const Config three{{QStringLiteral("attempts"), 3}};
        const Config two{{QStringLiteral("attempts"), 2}};
        const Config spot{{QStringLiteral("random_spot"), true}};
        const Config fakes{{QStringLiteral("fake_flash"), true}};

        QTest::newRow("one reaction finishes the round")
            << none << false << "s@0 f@g t@g+0.25" << "FINISHED" << 0 << "250" << 250 << "";
        // The limit is 100 ms and belongs to the valid side: 99,999 us is a false start and
        // nothing is recorded, while the next row's 100,000 us finishes the round.
        QTest::newRow("1 us short of 100 ms is a false start")
            << none << false << "s@0 f@g t@g+0.099999" << "TOO_SOON" << 1 << "" << 0 << "1 false start";
        QTest::newRow("exactly 100 ms counts")
            << none << false << "s@0 f@g t@g+0.1" << "FINISHED" << 0 << "100" << 100 << "";
        QTest::newRow("a tap while waiting is a false start")
            << none << false << "s@0 t@1" << "TOO_SOON" << 1 << "" << 0 << "1 false start";
        // The guard lasts 0.5 s from the false start at 1 s. A tap at 1.499999 s is dropped; in
        // the next row the tap at 1.5 s already begins a new wait.
        QTest::newRow("taps inside the guard after a false start are ignored")
            << none << false << "s@0 t@1 t@1.499999" << "TOO_SOON" << 1 << "" << 0 << "1 false start";
        QTest::newRow("a tap after the guard begins a new wait")
            << none << false << "s@0 t@1 t@1.5" << "WAITING" << 1 << "" << 0 << "1 false start";
        // The tap at 1.5 s opens a new wait, which has no guard of its own, so the tap at 1.6 s is
        // a second false start.
        QTest::newRow("two false starts in a row")
            << none << false << "s@0 t@1 t@1.5 t@1.6" << "TOO_SOON" << 2 << "" << 0 << "2 false starts";
        // A frame finds the miss, at exactly 5 s after the go signal; at 4.99 s the round still
        // waits. A miss is not counted as a false start.
        QTest::newRow("no tap for five seconds is a miss")
            << none << false << "s@0 f@g f@g+4.99 f@g+5" << "MISSED" << 0 << "" << 0 << "";
        QTest::newRow("a tap 0.4 s after a miss is ignored")
            << none << false << "s@0 f@g f@g+5 t@g+5.4" << "MISSED" << 0 << "" << 0 << "";
        QTest::newRow("a tap 0.5 s after a miss begins a new wait")
            << none << false << "s@0 f@g f@g+5 t@g+5.5" << "WAITING" << 0 << "" << 0 << "";
        // 0.7 - 0.3 = 0.4 s, inside the same 0.5 s guard, so the round stays BETWEEN.
        // reaction_ms() is 0 until the last attempt is in.
        QTest::newRow("a recorded reaction guards the next tap")
            << two << false << "s@0 f@g t@g+0.3 t@g+0.7" << "BETWEEN" << 0 << "300" << 0 << "";
        // (250,000 + 260,000 + 271,000) / 3 is cut to 260,333 us, which shows as 260 ms. The taps
        // 0.5 s after the first and second reaction are the ones that begin the next wait.
        QTest::newRow("three reactions are averaged, cut to whole microseconds")
            << three << false
            << "s@0 f@g t@g+0.25 t@g+0.75 f@g t@g+0.26 t@g+0.76 f@g t@g+0.271"
            << "FINISHED" << 0 << "250,260,271" << 260 << "250 · 260 · 271 ms";
        // t@g+1 begins the next wait, t@g-0.5 comes too early in it, and t@g, exactly 0.5 s later,
        // is past the guard and begins another. That t@g still uses the go moment of the spoilt
        // wait; the f@g after it uses the new one. The mean of 231, 245 and 260 is 245.33, shown
        // as 245.
        QTest::newRow("false starts between reactions keep the reactions")
            << three << false
            << "s@0 f@g t@g+0.231 t@g+1 t@g-0.5 t@g f@g t@g+0.245 t@g+1 t@g-0.5 t@g f@g t@g+0.26"
            << "FINISHED" << 2 << "231,245,260" << 245 << "231 · 245 · 260 ms   2 false starts";
        QTest::newRow("one reaction after one false start")
            << none << false << "s@0 t@0.5 t@1 f@g t@g+0.3" << "FINISHED" << 1 << "300" << 300 << "1 false start";
        // Once the spot is shown, a tap beside it is neither a reaction nor a false start, and it
        // does not restart the 5 s either.
        QTest::newRow("a tap off the spot changes nothing; the timeout still runs")
            << spot << false << "s@0 f@g o@g+0.2 f@g+5" << "MISSED" << 0 << "" << 0 << "";
        QTest::newRow("a tap on the spot counts")
            << spot << false << "s@0 f@g o@g+0.2 t@g+0.4" << "FINISHED" << 0 << "400" << 400 << "";
        // The pause drops the second go signal and the resume begins a fresh wait. The 300 ms from
        // the first attempt stay recorded.
        QTest::newRow("a pause during the go signal loses that attempt")
            << two << false << "s@0 f@g t@g+0.3 t@g+0.8 f@g p@g+0.1 r@g+2" << "WAITING" << 0 << "300" << 0 << "";
        // The resume at 1.2 s leads straight into a wait, although the guard would have run until
        // 1.5 s and no tap asked for it.
        QTest::newRow("a resume skips the pending retry tap")
            << none << false << "s@0 t@1 p@1.1 r@1.2" << "WAITING" << 1 << "" << 0 << "1 false start";
        QTest::newRow("taps before the start do nothing")
            << none << false << "t@1" << "READY" << 0 << "" << 0 << "";
        QTest::newRow("taps while paused do nothing")
            << none << false << "s@0 p@1 t@2 t@30" << "PAUSED" << 0 << "" << 0 << "";
        QTest::newRow("taps after the end do nothing")
            << none << false << "s@0 f@g t@g+0.2 t@g+5 t@g+9" << "FINISHED" << 0 << "200" << 200 << "";
        QTest::newRow("a tap during a fake flash is a false start")
            << fakes << false << "s@0 t@k+0.1" << "TOO_SOON" << 1 << "" << 0 << "1 false start";

        // The delay ran out but no frame showed the go signal yet: the player saw nothing.
        QTest::newRow("a tap before the frame showed go is a false start")
            << none << false << "s@0 t@g+0.2" << "TOO_SOON" << 1 << "" << 0 << "1 false start";
        // A tap off the spot is forgiven only after a frame has shown the spot. Before that the
        // place does not matter and the tap is judged like any other during the wait.
        QTest::newRow("off the spot before the spot was shown is a false start, not ignored")
            << spot << false << "s@0 o@g+0.2" << "TOO_SOON" << 1 << "" << 0 << "1 false start";
        QTest::newRow("on the spot before the spot was shown is a false start")
            << spot << false << "s@0 t@g+0.2" << "TOO_SOON" << 1 << "" << 0 << "1 false start";

        // A board that reports the presentation of the go frame.
        QTest::newRow("reaction timed from the presented frame")
            << none << true << "s@0 f@g m@g+0.03 t@g+0.33" << "FINISHED" << 0 << "300" << 300 << "";
        QTest::newRow("a tap between the go frame and its presentation is a false start")
            << none << true << "s@0 f@g t@g+0.02 m@g+0.03" << "TOO_SOON" << 1 << "" << 0 << "1 false start";
        // The tap arrives at g+0.2, after the report at g+0.05, but it is stamped g+0.04. The
        // stamp decides, so it came before the signal was visible.
        QTest::newRow("a touch stamped before the presentation is a false start")
            << none << true << "s@0 f@g m@g+0.05 t@g+0.04/g+0.2" << "TOO_SOON" << 1 << "" << 0 << "1 false start";
        // Measured from the report at g+0.5 the limit is g+5.5, so the frame at g+5.4 finds no
        // miss and the tap at g+5.45 records 4950 ms.
        QTest::newRow("the timeout runs from the presentation")
            << none << true << "s@0 f@g m@g+0.5 f@g+5.4 t@g+5.45" << "FINISHED" << 0 << "4950" << 4950 << "";
        // If the second report moved the start, the result would be 130 ms.
        QTest::newRow("only the first presentation counts")
            << none << true << "s@0 f@g m@g+0.03 m@g+0.2 t@g+0.33" << "FINISHED" << 0 << "300" << 300 << "";
    }

    void scripted_rounds()
    {
        QFETCH(Config, config);
        QFETCH(bool, await_go_shown);
        QFETCH(QString, script);
        QFETCH(QString, state);
        QFETCH(int, false_starts);
        QFETCH(QString, attempts);
        QFETCH(int, reaction_ms);
        QFETCH(QString, detail);

        Player player(config, await_go_shown);
        player.play(script);
        QCOMPARE(state_name(player.round.state()), state);
        QCOMPARE(player.round.false_starts(), false_starts);
        QCOMPARE(player.attempts(), attempts);
        QCOMPARE(player.round.reaction_ms(), reaction_ms);
        QCOMPARE(player.round.detail_text(), detail);
    }

    void the_tap_that_records_the_last_reaction_ends_the_round()
    {
        Player player(Config{{QStringLiteral("attempts"), 2}}, false);
        // The four taps are the first reaction, the start of the second wait, the second reaction
        // and a tap after the end. The third alone may report that the round ended.
        player.play(QStringLiteral("s@0 f@g t@g+0.3 t@g+1 f@g t@g+0.2 t@g+5"));
        QCOMPARE(player.answers, QStringLiteral("..E."));
    }

    void the_retry_states_take_presses()
    {
        Player player(Config{{QStringLiteral("attempts"), 2}}, false);
        QVERIFY(!player.round.accepts_presses());
        player.play(QStringLiteral("s@0"));
        QVERIFY(player.round.accepts_presses());
        // The scripts leave the round in TOO_SOON, MISSED and BETWEEN in turn, the states that
        // wait for a tap to go on. They share one Player, so the first tap of the second and third
        // script is the one that begins the next wait.
        for (const char *script : {"t@1", "t@2 f@g f@g+5", "t@g+6 f@g t@g+0.3"}) {
            player.play(QString::fromLatin1(script));
            QVERIFY2(player.round.accepts_presses(), qPrintable(state_name(player.round.state())));
        }
        QCOMPARE(player.round.state(), State::BETWEEN);
        player.play(QStringLiteral("p@100"));
        QVERIFY(!player.round.accepts_presses());
        player.play(QStringLiteral("r@101 F@102"));
        QVERIFY(!player.round.accepts_presses());
    }

    void configuration_is_brought_into_range_data()
    {
        QTest::addColumn<Config>("config");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<int>("fake_count");
        // attempts has a lower limit of 1 and fake_count is held within 1 to 3; the rows step
        // outside those limits.
        QTest::newRow("defaults") << Config{} << 1 << 1;
        QTest::newRow("attempts 0 acts as 1") << Config{{QStringLiteral("attempts"), 0}} << 1 << 1;
        QTest::newRow("attempts below 0 act as 1") << Config{{QStringLiteral("attempts"), -4}} << 1 << 1;
        QTest::newRow("fake_count 7 acts as 3") << Config{{QStringLiteral("fake_count"), 7}} << 1 << 3;
        QTest::newRow("fake_count 0 acts as 1") << Config{{QStringLiteral("fake_count"), 0}} << 1 << 1;
        // A number given as text is not converted: "5" leaves attempts at its default of 1.
        QTest::newRow("text values take the default")
            << Config{{QStringLiteral("attempts"), QStringLiteral("5")}} << 1 << 1;
        QTest::newRow("five attempts, two fakes")
            << Config{{QStringLiteral("attempts"), 5}, {QStringLiteral("fake_count"), 2}} << 5 << 2;
    }

    void configuration_is_brought_into_range()
    {
        QFETCH(Config, config);
        QFETCH(int, attempts);
        QFETCH(int, fake_count);
        const ReactionRound round(config);
        QCOMPARE(round.attempts_needed(), attempts);
        QCOMPARE(round.fake_count(), fake_count);
    }

    void fake_flashes_fit_the_wait_data()
    {
        QTest::addColumn<qint64>("delay");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<int>("fakes");
        // The rows agree with one fake for each full second after the first 0.4 s of the wait: 2.3
        // s leaves 1.9 s and holds one, 2.4 s leaves 2.0 s and holds two, and 3.399999 s is 1 us
        // short of three. The wanted number caps the result.
        QTest::newRow("shortest wait holds one") << qint64(1'500'000) << 3 << 1;
        QTest::newRow("2.3 s holds one of two") << qint64(2'300'000) << 2 << 1;
        QTest::newRow("2.4 s holds two") << qint64(2'400'000) << 2 << 2;
        QTest::newRow("3.39 s holds two of three") << qint64(3'399'999) << 3 << 2;
        QTest::newRow("3.4 s holds three") << qint64(3'400'000) << 3 << 3;
        QTest::newRow("a long wait still holds only what is wanted") << qint64(8'000'000) << 1 << 1;
    }

    void fake_flashes_fit_the_wait()
    {
        QFETCH(qint64, delay);
        QFETCH(int, wanted);
        QFETCH(int, fakes);
        RandomSource rng(7);
        // The places are random, so each row is drawn 300 times. The fixed seed makes a failure
        // repeatable.
        for (int i = 0; i < 300; ++i) {
            const ReactionRound::Fakes plan = ReactionRound::plan_fakes(delay, wanted, rng);
            // The size is compared first because first() and last() need a list that is not empty;
            // a failed comparison leaves the test here.
            QCOMPARE(int(plan.size()), fakes);
            QVERIFY(plan.first() >= ReactionRound::FAKE_EARLIEST_USEC);
            for (qsizetype k = 1; k < plan.size(); ++k)
                QVERIFY(plan[k] - plan[k - 1] >= ReactionRound::FAKE_SLOT_USEC);
            // The last fake needs a whole slot before the go signal, so that the two cannot run
            // into each other.
            QVERIFY(plan.last() + ReactionRound::FAKE_SLOT_USEC <= delay);
        }
    }

    void shortest_wait_fake_starts_between_0_4_and_0_5_s()
    {
        RandomSource rng(11);
        qint64 lowest = ReactionRound::MAX_DELAY_USEC;
        qint64 highest = 0;
        for (int i = 0; i < 2000; ++i) {
            const qint64 at = ReactionRound::plan_fakes(ReactionRound::MIN_DELAY_USEC, 1, rng).first();
            lowest = std::min(lowest, at);
            highest = std::max(highest, at);
        }
        // A wait of 1.5 s with a slot of 1 s leaves 0.4 to 0.5 s for the start. The inner limits
        // demand draws from the outer tenths of that range, so a plan that uses one fixed value or
        // keeps to the middle fails.
        QVERIFY(lowest >= 400'000 && lowest < 410'000);
        QVERIFY(highest <= 500'000 && highest > 490'000);
    }

    void the_fake_flash_shows_for_0_6_s_of_the_wait()
    {
        Player player(Config{{QStringLiteral("fake_flash"), true}}, false);
        player.play(QStringLiteral("s@0"));
        const qint64 fake = player.round.fake_at_usec();
        QVERIFY(fake >= 400'000);
        // Offsets in microseconds from the start of the flash. The first moment belongs to it and
        // the one at 600,000 does not. As the round starts at clock 0, its running time and the
        // clock agree here.
        const std::pair<qint64, bool> probes[] = {{-1, false}, {0, true}, {599'999, true}, {600'000, false}};
        for (const auto &[offset, showing] : probes)
            QCOMPARE(player.round.is_fake_flash_showing(fake + offset), showing);
        const ReactionRound plain;
        // -1 stands for a round without fake flashes.
        QCOMPARE(plain.fake_at_usec(), -1);
    }

    void rounded_milliseconds_data()
    {
        QTest::addColumn<qint64>("usec");
        QTest::addColumn<int>("ms");
        QTest::newRow("half rounds up") << qint64(260'500) << 261;
        QTest::newRow("just under half rounds down") << qint64(260'499) << 260;
        QTest::newRow("a third") << qint64(260'333) << 260;
        QTest::newRow("zero") << qint64(0) << 0;
    }

    void rounded_milliseconds()
    {
        QFETCH(qint64, usec);
        QFETCH(int, ms);
        QCOMPARE(ReactionRound::rounded_ms(usec), ms);
    }

    // Lower is better here, so the limits 200, 260 and 350 belong to the slower badge.
    void badge_for_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("badge");
        QTest::newRow("199") << 199 << "Lightning";
        QTest::newRow("200") << 200 << "Super Quick";
        QTest::newRow("259") << 259 << "Super Quick";
        QTest::newRow("260") << 260 << "Quick";
        QTest::newRow("349") << 349 << "Quick";
        QTest::newRow("350") << 350 << "Warming Up";
    }

    void badge_for()
    {
        QFETCH(int, ms);
        QFETCH(QString, badge);
        QCOMPARE(ReactionRound::badge_for(ms), badge);
    }

    void result_record_data()
    {
        QTest::addColumn<Config>("config");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("badge");
        // 199.5 ms rounds to 200 and earns the badge for 200, not the one for 199: the badge
        // follows the number shown, not the raw time.
        QTest::newRow("one reaction") << Config{} << "s@0 f@g t@g+0.1995" << 200 << "milliseconds" << "Super Quick";
        QTest::newRow("average of two")
            << Config{{QStringLiteral("attempts"), 2}} << "s@0 f@g t@g+0.3 t@g+1 f@g t@g+0.4" << 350
            << "ms average of 2" << "Warming Up";
    }

    void result_record()
    {
        QFETCH(Config, config);
        QFETCH(QString, script);
        QFETCH(int, score);
        QFETCH(QString, unit);
        QFETCH(QString, badge);
        Player player(config, false);
        player.play(script);
        const QVariantMap result = player.round.result();
        QCOMPARE(result.value(QStringLiteral("game_id")).toString(), QStringLiteral("reaction_test"));
        QCOMPARE(result.value(QStringLiteral("score")).toInt(), score);
        QCOMPARE(result.value(QStringLiteral("value_text")).toString(), QString::number(score));
        QCOMPARE(result.value(QStringLiteral("unit_text")).toString(), unit);
        QCOMPARE(result.value(QStringLiteral("badge")).toString(), badge);
        QCOMPARE(result.value(QStringLiteral("note")).toString(),
                 QStringLiteral("Just for fun: a casual game measurement, not a scientific test."));
        // value() on a missing key gives an invalid variant whose text is empty too, so the
        // comparison below could not tell a missing key from an empty message.
        QVERIFY(result.contains(QStringLiteral("end_message")));
        QCOMPARE(result.value(QStringLiteral("end_message")).toString(), QString());
        QCOMPARE(result.value(QStringLiteral("end_sound")).toString(), QStringLiteral("result"));
    }

    void spot_stays_inside_the_panel_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("radius");
        QTest::newRow("a phone panel") << 1000.0 << 1400.0 << 90.0;
        QTest::newRow("a small spot") << 300.0 << 300.0 << 54.0;
        // 2 * (90 + 10) = 200, so the only centre left is 100 on both axes.
        QTest::newRow("exactly fits") << 200.0 << 200.0 << 90.0;
        // 150 is less than the 200 needed, so x falls back to the middle, 75, while y still ranges
        // from 100 to 1300.
        QTest::newRow("panel narrower than the spot") << 150.0 << 1400.0 << 90.0;
        QTest::newRow("panel not laid out yet") << 0.0 << 0.0 << 90.0;
    }

    void spot_stays_inside_the_panel()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, radius);
        RandomSource rng(5);
        // The spot keeps 10 px of panel around it in addition to its radius. Each axis is judged
        // for itself: one that cannot hold twice this margin puts the centre at its middle.
        const double margin = radius + 10.0;
        for (int i = 0; i < 200; ++i) {
            const QPointF c = ReactionRound::spot_center(rng, width, height, radius);
            if (width >= 2 * margin)
                QVERIFY(c.x() >= margin && c.x() <= width - margin);
            else
                QCOMPARE(c.x(), width / 2);
            if (height >= 2 * margin)
                QVERIFY(c.y() >= margin && c.y() <= height - margin);
            else
                QCOMPARE(c.y(), height / 2);
        }
    }
};

QTEST_GUILESS_MAIN(TestReactionRound)
#include "test_reaction_round.moc"
