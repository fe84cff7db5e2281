/*
 * Checks the sentences that describe a player's recent rounds: the median with its comparison, the
 * standing of the latest round, and the spoken summary. Values are listed from oldest to newest,
 * and an empty string means there is nothing worth saying.
 */
#include "core/history_trend.h"

#include <QTest>

using zk::HistoryTrend;

namespace {

// `count` values from `first`, each `step` after the one before.
QList<qint64> run(qint64 first, qint64 step, int count)
{
    // For example, run(300, -2, 19) gives 300, 298 and so on down to 264; a step of 0 repeats the
    // first value.
    QList<qint64> values;
    for (int i = 0; i < count; ++i)
        values << first + i * step;
    return values;
}

} // namespace

class TestHistoryTrend : public QObject
{
    Q_OBJECT

private slots:
    void words_data()
    {
        QTest::addColumn<QList<qint64>>("values");
        QTest::addColumn<bool>("lower_is_better");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("expected");

        QTest::newRow("two rounds say nothing") << QList<qint64>{250, 240} << true << "ms" << "";
        QTest::newRow("three rounds: their median") << QList<qint64>{250, 240, 300} << true << "ms"
                                                    << "Median of your last 3: 250 ms";
        // The middle pair is 42 and 50, so the median is 46.
        QTest::newRow("an even count rounds the middle pair") << QList<qint64>{41, 42, 50, 60} << false << "taps"
                                                              << "Median of your last 4: 46 taps";
        // The last ten values run from 282 down to 264, with 274 and 272 in the middle, which
        // gives 273. A comparison needs 20 rounds, so 19 get none.
        QTest::newRow("19 rounds: only the last 10, no comparison") << run(300, -2, 19) << true << "ms"
                                                                    << "Median of your last 10: 273 ms";
        // The older ten, 261 to 270, have a median of 265.5, shown as 266; the newer ten, 243 to
        // 252, have 247.5, shown as 248. The difference is 18, and since lower is better it reads
        // as faster.
        QTest::newRow("faster than the 10 before")
            << run(261, 1, 10) + run(243, 1, 10) << true << "ms"
            << QString::fromUtf8("Median of your last 10: 248 ms \u2014 18 ms faster than the 10 before");
        QTest::newRow("slower than the 10 before")
            << run(243, 1, 10) + run(250, 1, 10) << true << "ms"
            << QString::fromUtf8("Median of your last 10: 255 ms \u2014 7 ms slower than the 10 before");
        // The three leading ones lie outside the last 20 rounds and must not affect either median.
        QTest::newRow("more taps than the 10 before, older rounds ignored")
            << QList<qint64>{1, 1, 1} + run(40, 0, 10) + run(44, 0, 10) << false << "taps"
            << QString::fromUtf8("Median of your last 10: 44 taps \u2014 4 taps more than the 10 before");
        QTest::newRow("fewer points than the 10 before")
            << run(800, 0, 10) + run(700, 0, 10) << false << "pts"
            << QString::fromUtf8("Median of your last 10: 700 pts \u2014 100 pts fewer than the 10 before");
        QTest::newRow("level with the 10 before") << run(50, 0, 20) << false << "taps"
                                                  << QString::fromUtf8("Median of your last 10: 50 taps \u2014 the same as the 10 before");
    }

    void words()
    {
        QFETCH(QList<qint64>, values);
        QFETCH(bool, lower_is_better);
        QFETCH(QString, unit);
        QFETCH(QString, expected);
        QCOMPARE(HistoryTrend::words(values, lower_is_better, unit), expected);
    }

    void standing_data()
    {
        QTest::addColumn<QList<qint64>>("values");
        QTest::addColumn<bool>("lower_is_better");
        QTest::addColumn<QString>("expected");

        // The latest of these four is the best, but a run of four is too short to mention; the tie
        // row below shows that five is enough.
        QTest::newRow("too few rounds") << QList<qint64>{10, 20, 30, 40} << false << "";
        // 60 beats the nine values before it and stops at 90; counting itself, that makes 10
        // rounds.
        QTest::newRow("better than the 9 before") << QList<qint64>{90} + run(40, 1, 9) + QList<qint64>{60} << false
                                                  << "Your best in 10 rounds";
        QTest::newRow("the fastest of all 50") << run(400, -1, 49) + QList<qint64>{200} << true
                                               << "Your best in 50 rounds";
        // The first 60 equals the latest, so it ends the run: four beaten rounds and the latest
        // make 5.
        QTest::newRow("a tie ends the run") << QList<qint64>{60, 50, 51, 52, 53, 60} << false << "Your best in 5 rounds";
        QTest::newRow("third best of the last 50") << run(300, 0, 47) + QList<qint64>{200, 210, 220} << true
                                                   << "3rd best of your last 50";
        // 60 beats only the 30 just before it, too short a run, so the rank is used instead: only
        // 99 is better, which makes it second of 12.
        QTest::newRow("second best of the last 12")
            << run(40, 0, 9) + QList<qint64>{99, 30, 60} << false << "2nd best of your last 12";
        // Here 98, 97 and 99 are better, so the latest round is fourth, and ranks are given only
        // down to third.
        QTest::newRow("fourth best says nothing")
            << QList<qint64>{98, 97} + run(40, 0, 9) + QList<qint64>{99, 30, 60} << false << "";
        QTest::newRow("an ordinary round says nothing") << run(50, 0, 12) + QList<qint64>{40} << false << "";
    }

    void standing()
    {
        QFETCH(QList<qint64>, values);
        QFETCH(bool, lower_is_better);
        QFETCH(QString, expected);
        QCOMPARE(HistoryTrend::standing(values, lower_is_better), expected);
    }

    void spoken_names_the_rounds_and_their_ends()
    {
        // One value, 22 from run() and one more make 24 rounds; the sentence names just the first
        // and last of them, 41 and 57.
        QCOMPARE(HistoryTrend::spoken(QList<qint64>{41} + run(30, 1, 22) + QList<qint64>{57}, "Fast Tap", "taps"),
                 QStringLiteral("Trend of your last 24 Fast Tap rounds: from 41 to 57 taps"));
        QCOMPARE(HistoryTrend::spoken({}, "Fast Tap", "taps"), QString());
    }
};

QTEST_APPLESS_MAIN(TestHistoryTrend)
#include "test_history_trend.moc"
