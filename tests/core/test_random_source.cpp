/*
 * Checks the ranges RandomSource draws from: whole numbers include both ends, reals stay within
 * their bounds and spread evenly, and an empty range answers its midpoint. Each test function
 * builds its own source from a constant, so draws made in one test do not shift those of another.
 */
#include "core/random_source.h"

#include <QTest>

#include <limits>

using zk::RandomSource;

class TestRandomSource : public QObject
{
    Q_OBJECT

private slots:
    void whole_numbers_stay_in_range_and_reach_both_ends_data()
    {
        QTest::addColumn<qint64>("lo");
        QTest::addColumn<qint64>("hi");
        QTest::newRow("one value") << qint64(7) << qint64(7);
        QTest::newRow("a die") << qint64(1) << qint64(6);
        QTest::newRow("around zero") << qint64(-3) << qint64(3);
        QTest::newRow("a tile index") << qint64(0) << qint64(35);
    }

    void whole_numbers_stay_in_range_and_reach_both_ends()
    {
        QFETCH(qint64, lo);
        QFETCH(qint64, hi);
        RandomSource rng(42);
        bool saw_lo = false;
        bool saw_hi = false;
        // With 36 equally likely values, the chance that 5000 draws miss a given end is
        // negligible, so a miss points to an end that cannot be reached.
        for (int i = 0; i < 5000; ++i) {
            const qint64 v = rng.uniform_int(lo, hi);
            QVERIFY2(v >= lo && v <= hi, qPrintable(QString::number(v)));
            saw_lo |= v == lo;
            saw_hi |= v == hi;
        }
        QVERIFY(saw_lo);
        QVERIFY(saw_hi);
    }

    void the_widest_ranges_draw_without_overflow()
    {
        RandomSource rng(1);
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        bool negative = false;
        bool positive = false;
        for (int i = 0; i < 100; ++i) {
            // The distance from min to max is 2^64 - 1, which does not fit in a signed 64-bit
            // number.
            const qint64 v = rng.uniform_int(min, max);
            negative |= v < 0;
            positive |= v > 0;
            // The upper end is already the largest value, so computing hi + 1 on the way would
            // overflow.
            QVERIFY(rng.uniform_int(max - 1, max) >= max - 1);
        }
        QVERIFY(negative && positive);
        // Reversed, the widest range is empty: its midpoint, without overflow on the way.
        QCOMPARE(rng.uniform_int(max, min), qint64(0));
        // The two ends add up to -2, whose half is -1. In the line above they add up to -1, which
        // is halved toward zero to 0.
        QCOMPARE(rng.uniform_int(max - 1, min), qint64(-1));
    }

    // A field too small for its margins gives an empty range; drawing from it is undefined.
    void empty_ranges_answer_their_midpoint_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<double>("expected");
        QTest::newRow("reversed") << 100.0 << 40.0 << 70.0;
        // For whole numbers 5 to 5 is a range with one value, while for reals it has no width.
        // Both must answer 5.
        QTest::newRow("single point") << 5.0 << 5.0 << 5.0;
        QTest::newRow("reversed around zero") << 30.0 << -50.0 << -10.0;
    }

    void empty_ranges_answer_their_midpoint()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(double, expected);
        RandomSource rng(3);
        QCOMPARE(rng.uniform_real(lo, hi), expected);
        QCOMPARE(rng.uniform_int(qint64(lo), qint64(hi)), qint64(expected));
    }

    void reals_stay_in_range_and_spread_over_it()
    {
        RandomSource rng(9);
        int below_half = 0;
        for (int i = 0; i < 4000; ++i) {
            const double v = rng.uniform_real(0.35, 0.8);
            QVERIFY(v >= 0.35 && v <= 0.8);
            // 0.575 is the middle of 0.35 and 0.8, so about 2000 of the 4000 draws should fall
            // below it. The margin of 200 is over six standard deviations (about 32 each), wide
            // enough for an even spread.
            below_half += v < 0.575;
        }
        QVERIFY(below_half > 1800 && below_half < 2200);
    }
};

QTEST_GUILESS_MAIN(TestRandomSource)
#include "test_random_source.moc"
