/*
 * Checks NumberRushRound with short text scripts and direct calls of its static helpers, on a
 * clock that is a plain variable, so no test has to wait for real time. Player feeds the steps of
 * a script to one round and returns a letter for each tap; the table-driven tests compare those
 * letters and the round's final numbers with the row. The expected scores follow one rule: 1000
 * points, less one for each full 50 ms and 25 for each mistake, and not below 0. A last test runs
 * the seeded shuffle many times and judges how evenly the orders come up.
 */
#include "games/number_rush/number_rush_round.h"

#include "round_script.h"

#include <QTest>

#include <algorithm>
#include <array>

using zk::NumberRushRound;
using State = NumberRushRound::State;
using Tap = NumberRushRound::Tap;
using Config = QVariantMap;

namespace {

// The enum's number is the index into the table, so the names must stand in the order in which
// State declares its values.
QString state_name(State s)
{
    static const char *const names[] = {"READY", "RUNNING", "PAUSED", "FINISHED"};
    return QString::fromLatin1(names[int(s)]);
}

QString numbers(const QList<int> &list)
{
    QStringList parts;
    for (const int n : list)
        parts.append(QString::number(n));
    return parts.join(QLatin1Char(','));
}

// Ops: s start, p pause, r resume, F finish, n<number> tap that tile. Each tap adds its
// answer: C correct, W wrong, I ignored, E the correct tap that ended the round.
struct Player
{
    qint64 now = 0;
    NumberRushRound round;

    // The lambda captures this, so a copy of a Player would hold a round that still reads the
    // clock of the first object; build it in place. The fixed seed keeps the round's random
    // choices the same in each run.
    explicit Player(const Config &config) : round(config, [this] { return now; }, 99) {}

    QString play(const QString &script)
    {
        // Local, so the result covers the taps of this call and not those of an earlier script.
        QString answers;
        for (const ScriptStep &step : parse_script(script)) {
            // A step has two times: when the touch happened and when the call reaches the round.
            // In n4@5/9 the tap is stamped 5 s while the clock already reads 9 s. Taps pass the
            // stamp on; the other operations take no time and depend on the clock, which is why
            // now is set before the switch.
            const qint64 at = seconds_to_usec(step.when);
            now = seconds_to_usec(step.call);
            switch (step.op.at(0).toLatin1()) {
            case 's': round.start(); break;
            case 'p': round.pause(); break;
            case 'r': round.resume(); break;
            case 'F': round.finish(); break;
            case 'n': {
                const NumberRushRound::Press press = round.tap_number(step.op.mid(1).toInt(), at);
                // ended is tested first because the tap that ends the round is also a correct one
                // and would otherwise show as C.
                answers += press.ended                    ? QLatin1Char('E')
                           : press.answer == Tap::CORRECT ? QLatin1Char('C')
                           : press.answer == Tap::WRONG   ? QLatin1Char('W')
                                                          : QLatin1Char('I');
                break;
            }
            // A typing error in a script stops the test program instead of passing as a step that
            // did nothing.
            default: qFatal("bad op %s", qPrintable(step.op));
            }
        }
        return answers;
    }
};

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name plus
// _data, running it once per row. The name and type in addColumn must match the QFETCH that reads
// the column, or the test aborts.
class TestNumberRushRound : public QObject
{
    Q_OBJECT

private slots:
    void targets_follow_the_config_data()
    {
        QTest::addColumn<Config>("config");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<QString>("targets");

        QTest::newRow("classic") << Config{} << 20 << "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20";
        // Tile counts outside 4 to 36 move to the nearer limit: 2 becomes 4, and in the next row
        // 50 becomes 36, which with only_even leaves the 18 even numbers as targets.
        QTest::newRow("2 tiles act as 4") << Config{{QStringLiteral("tiles"), 2}} << 4 << "1,2,3,4";
        QTest::newRow("50 tiles act as 36")
            << Config{{QStringLiteral("tiles"), 50}, {QStringLiteral("only_even"), true}} << 36
            << "2,4,6,8,10,12,14,16,18,20,22,24,26,28,30,32,34,36";
        QTest::newRow("only even") << Config{{QStringLiteral("only_even"), true}} << 20
                                   << "2,4,6,8,10,12,14,16,18,20";
        QTest::newRow("only even counting down")
            << Config{{QStringLiteral("only_even"), true}, {QStringLiteral("countdown"), true}} << 20
            << "20,18,16,14,12,10,8,6,4,2";
        QTest::newRow("counting down from 25")
            << Config{{QStringLiteral("tiles"), 25}, {QStringLiteral("countdown"), true}} << 25
            << "25,24,23,22,21,20,19,18,17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1";
        // 6.7 becomes 6; rounding to the nearest whole number would give 7.
        QTest::newRow("a real tile count is cut") << Config{{QStringLiteral("tiles"), 6.7}} << 6 << "1,2,3,4,5,6";
    }

    void targets_follow_the_config()
    {
        QFETCH(Config, config);
        QFETCH(int, tiles);
        QFETCH(QString, targets);
        NumberRushRound round(config);
        QCOMPARE(round.tile_count(), tiles);
        QCOMPARE(numbers(round.targets()), targets);
        QCOMPARE(round.next_number(), round.targets().first());
        // The layout holds a tile for every number, not just for the targets. Once sorted, the
        // right size, 1 in front, the tile count at the back and no equal neighbours together
        // prove that each number occurs exactly once.
        round.shuffle_layout();
        QList<int> sorted = round.layout();
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(int(sorted.size()), tiles);
        QCOMPARE(sorted.first(), 1);
        QCOMPARE(sorted.last(), tiles);
        QVERIFY(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
    }

    void scripted_rounds_data()
    {
        QTest::addColumn<Config>("config");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<int>("mistakes");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("state");

        const Config four{{QStringLiteral("tiles"), 4}};
        // 12.5 s is 250 steps of 50 ms, and the two taps on 3 while 2 is due cost 25 each: 1000 -
        // 250 - 50 = 700. After the end next_number() stays at the last target, here 4.
        QTest::newRow("12.5 s with two mistakes is 700 points")
            << four << "s@0 n1@1 n3@2 n3@3 n2@4 n3@5 n4@12.5" << "CWWCCE" << 2 << 700 << 4 << "FINISHED";
        QTest::newRow("a done tile is ignored, not a mistake")
            << four << "s@0 n1@1 n1@2 n2@3 n1@4" << "CICI" << 0 << 1000 - 80 << 3 << "RUNNING";
        // 1 and 3 are no targets on this level, so the three taps on them are mistakes. To be
        // ignored, a tile must have been a target that is already done.
        QTest::newRow("odd tiles on an even level are always wrong")
            << Config{{QStringLiteral("tiles"), 4}, {QStringLiteral("only_even"), true}}
            << "s@0 n1@1 n2@2 n1@3 n3@3.5 n4@4" << "WCWWE" << 3 << 1000 - 80 - 75 << 4 << "FINISHED";
        QTest::newRow("counting down")
            << Config{{QStringLiteral("tiles"), 4}, {QStringLiteral("countdown"), true}}
            << "s@0 n1@1 n4@2 n3@2.5 n2@3 n1@4" << "WCCCE" << 1 << 1000 - 80 - 25 << 1 << "FINISHED";
        // The running time is 0 to 2 s and 10 to 13 s, 5 s in all, so 100 points go and not 260.
        QTest::newRow("paused time does not count and taps are ignored")
            << four << "s@0 n1@1 p@2 n2@3 r@10 n2@11 n3@12 n4@13" << "CICCE" << 0 << 1000 - 100 << 4 << "FINISHED";
        QTest::newRow("taps before the start are ignored") << four << "n1@1" << "I" << 0 << 1000 << 1 << "READY";
        QTest::newRow("taps after finish are ignored")
            << four << "s@0 n1@1 F@2 n2@3 n3@4" << "CII" << 0 << 1000 - 40 << 2 << "FINISHED";
        QTest::newRow("unknown numbers are mistakes")
            << four << "s@0 n0@1 n-3@1 n99@1" << "WWW" << 3 << 1000 - 20 - 75 << 1 << "RUNNING";
        // Stamped 5 s and delivered at 9 s: the stamp decides, so 100 points go and not 180.
        QTest::newRow("the last tap stops the time at its own moment")
            << four << "s@0 n1@1 n2@2 n3@3 n4@5/9" << "CCCE" << 0 << 900 << 4 << "FINISHED";
        // The second start clears the mistake, the done tile and the time, so one second after it
        // the score is 1000 - 20.
        QTest::newRow("start begins again")
            << four << "s@0 n1@1 n3@2 s@10 n1@11" << "CWC" << 0 << 980 << 2 << "RUNNING";
    }

    void scripted_rounds()
    {
        QFETCH(Config, config);
        QFETCH(QString, script);
        QFETCH(QString, answers);
        QFETCH(int, mistakes);
        QFETCH(int, score);
        QFETCH(int, next);
        QFETCH(QString, state);

        Player player(config);
        const QString played = player.play(script);
        QCOMPARE(played, answers);
        QCOMPARE(player.round.mistakes(), mistakes);
        QCOMPARE(player.round.score(), score);
        QCOMPARE(player.round.next_number(), next);
        QCOMPARE(state_name(player.round.state()), state);
        // E means that the last target was tapped, so nothing may remain. A round ended by F can
        // still have targets left and is not checked here.
        if (played.endsWith(QLatin1Char('E')))
            QCOMPARE(player.round.remaining(), 0);
        if (player.round.is_finished()) {
            // A finished round keeps its score however long the results are looked at.
            player.now += 60'000'000;
            // If the time still ran, the extra 60 s would take off another 1200 points.
            QCOMPARE(player.round.score(), score);
        }
    }

    void score_for_data()
    {
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<int>("mistakes");
        QTest::addColumn<int>("score");
        QTest::newRow("no time, no mistakes") << qint64(0) << 0 << 1000;
        QTest::newRow("49 ms cost nothing") << qint64(49'999) << 0 << 1000;
        QTest::newRow("50 ms cost a point") << qint64(50'000) << 0 << 999;
        QTest::newRow("12.5 s and 2 mistakes") << qint64(12'500'000) << 2 << 700;
        // 49,999,999 us holds 999 whole steps of 50,000 us, which leaves 1 point; one microsecond
        // more takes the last one.
        QTest::newRow("1 us before 50 s") << qint64(49'999'999) << 0 << 1;
        QTest::newRow("50 s") << qint64(50'000'000) << 0 << 0;
        QTest::newRow("never below zero") << qint64(500'000'000) << 9 << 0;
        // 41 * 25 = 1025, more than the 1000 points there are, so the mistakes alone must stop at
        // 0.
        QTest::newRow("mistakes alone") << qint64(0) << 41 << 0;
        // This time does not fit in 32 bits, neither in microseconds nor in milliseconds, so it
        // must not be narrowed before it is divided.
        QTest::newRow("a year of play does not overflow") << qint64(31'536'000'000'000) << 0 << 0;
    }

    void score_for()
    {
        QFETCH(qint64, elapsed);
        QFETCH(int, mistakes);
        QFETCH(int, score);
        QCOMPARE(NumberRushRound::score_for(elapsed, mistakes), score);
    }

    void label_for_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("letters");
        QTest::addColumn<QString>("label");
        QTest::newRow("A") << 1 << true << "A";
        QTest::newRow("P") << 16 << true << "P";
        QTest::newRow("T") << 20 << true << "T";
        QTest::newRow("Z") << 26 << true << "Z";
        // The letters end at 26, so a larger number falls back to digits even when letters are
        // asked for.
        QTest::newRow("27 keeps its digits") << 27 << true << "27";
        QTest::newRow("digits") << 5 << false << "5";
    }

    void label_for()
    {
        QFETCH(int, number);
        QFETCH(bool, letters);
        QFETCH(QString, label);
        QCOMPARE(NumberRushRound::label_for(number, letters), label);
    }

    // The limits 400, 600 and 750 belong to the higher badge, so each is tested together with the
    // number just below it.
    void badge_for_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("badge");
        QTest::newRow("399") << 399 << "Warming Up";
        QTest::newRow("400") << 400 << "Quick Counter";
        QTest::newRow("599") << 599 << "Quick Counter";
        QTest::newRow("600") << 600 << "Sharp Eyes";
        QTest::newRow("749") << 749 << "Sharp Eyes";
        QTest::newRow("750") << 750 << "Number Ninja";
    }

    void badge_for()
    {
        QFETCH(int, points);
        QFETCH(QString, badge);
        QCOMPARE(NumberRushRound::badge_for(points), badge);
    }

    void detail_text_data()
    {
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<int>("mistakes");
        QTest::addColumn<QString>("detail");
        QTest::newRow("one miss") << qint64(9'500'000) << 1 << "9.50 s · 1 miss";
        // 12.345 s lies halfway between two hundredths and has to show as 12.35. Zero takes the
        // plural; the singular is for a count of 1.
        QTest::newRow("no misses") << qint64(12'345'000) << 0 << "12.35 s · 0 misses";
        QTest::newRow("several misses") << qint64(61'000'000) << 4 << "61.00 s · 4 misses";
    }

    void detail_text()
    {
        QFETCH(qint64, elapsed);
        QFETCH(int, mistakes);
        QFETCH(QString, detail);
        QCOMPARE(NumberRushRound::detail_text(elapsed, mistakes), detail);
    }

    void result_record_of_a_finished_round()
    {
        Player player(Config{{QStringLiteral("tiles"), 4}});
        // The 2 tapped while 1 is due is the one mistake. 9.5009 s holds 190 steps of 50 ms, so
        // the score is 1000 - 190 - 25 = 785, which is above the 750 of the top badge. time_ms is
        // cut to 9500; rounding would give 9501.
        player.play(QStringLiteral("s@0 n2@1 n1@2 n2@3 n3@4 n4@9.5009"));
        const QVariantMap expected{
            {QStringLiteral("game_id"), QStringLiteral("number_rush")},
            {QStringLiteral("score"), 1000 - 190 - 25},
            {QStringLiteral("time_ms"), qint64(9500)},
            {QStringLiteral("mistakes"), 1},
            {QStringLiteral("value_text"), QStringLiteral("785")},
            {QStringLiteral("unit_text"), QStringLiteral("points")},
            {QStringLiteral("detail_text"), QStringLiteral("9.50 s · 1 miss")},
            {QStringLiteral("badge"), QStringLiteral("Number Ninja")},
            {QStringLiteral("end_message"), QStringLiteral("Done!")},
            {QStringLiteral("end_sound"), QStringLiteral("result")},
        };
        // Comparing whole maps also catches a key that was added or left out.
        QCOMPARE(player.round.result(), expected);
    }

    // Pearson's chi-square over the 24 orders of four tiles. With 23 degrees of freedom a fair
    // shuffle stays under 49.73 in 999 of 1000 seeds; a shuffle that draws j from the whole
    // list, or never leaves an element in place, lands far above it.
    void shuffles_of_four_tiles_are_uniform()
    {
        // With a fixed seed the statistic comes out the same in each run, so the test does not
        // fail now and then by chance.
        NumberRushRound round(Config{{QStringLiteral("tiles"), 4}}, {}, 20240611);
        constexpr int draws = 48'000;
        // An order is packed as four base-4 digits, each tile number less 1: 2,1,4,3 gives 1*64 +
        // 0*16 + 3*4 + 2 = 78. The 256 slots cover all such digits, repeated ones included.
        std::array<int, 256> counts{};
        for (int i = 0; i < draws; ++i) {
            round.shuffle_layout();
            const QList<int> &l = round.layout();
            counts[size_t((l[0] - 1) * 64 + (l[1] - 1) * 16 + (l[2] - 1) * 4 + (l[3] - 1))]++;
        }
        // Must start in ascending order: next_permutation() returns false after the last order, so
        // any other start would skip some of the 24.
        QList<int> order{1, 2, 3, 4};
        double chi = 0.0;
        int seen = 0;
        const double expected = draws / 24.0;
        do {
            const int c = counts[size_t((order[0] - 1) * 64 + (order[1] - 1) * 16 + (order[2] - 1) * 4 + (order[3] - 1))];
            // 2000 draws are expected per order, so a count of 2100 adds 100 * 100 / 2000 = 5.
            chi += (c - expected) * (c - expected) / expected;
            seen += c;
        } while (std::next_permutation(order.begin(), order.end()));
        // A layout with a repeated number would have been counted in a slot this loop does not
        // visit, and the sum would fall short.
        QCOMPARE(seen, draws);
        QVERIFY2(chi < 49.73, qPrintable(QString::number(chi)));
    }
};

QTEST_GUILESS_MAIN(TestNumberRushRound)
#include "test_number_rush_round.moc"
