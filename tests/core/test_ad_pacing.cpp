/*
 * Pins the rules for when an interstitial may appear: none in the first two days, then at least
 * three rounds since the last one and at least 120 seconds between two. Times are passed in as
 * plain numbers, so no test has to wait.
 */
#include "core/ad_pacing.h"

#include <QTest>

#include <cmath>

using zk::AdPacing;

class TestAdPacing : public QObject
{
    Q_OBJECT

private slots:
    void grace_period_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<bool>("in_grace");
        QTest::newRow("first launch") << qint64(0) << true;
        // Two days are 2 * 86400 = 172800 seconds. The end is exclusive: 172799 is still in grace,
        // 172800 is not.
        QTest::newRow("one second before the end") << qint64(172799) << true;
        QTest::newRow("exactly two days") << qint64(172800) << false;
        QTest::newRow("long after") << qint64(10'000'000) << false;
    }

    void grace_period()
    {
        QFETCH(qint64, seconds);
        QFETCH(bool, in_grace);
        QCOMPARE(AdPacing::in_grace_period(seconds), in_grace);
    }

    // Rounds are finished, then optionally an interstitial is marked at `ad_at`, then more rounds
    // finish; the decision is asked at `now`.
    void should_show_data()
    {
        // NaN marks a row without an earlier ad, since 0.0 would be a valid time. It equals
        // nothing, itself included, so should_show() tests it with std::isnan.
        const double none = std::nan("");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<double>("ad_at");
        QTest::addColumn<int>("rounds_after_ad");
        QTest::addColumn<double>("now");
        QTest::addColumn<bool>("show");
        QTest::newRow("no round yet") << 0 << none << 0 << 500.0 << false;
        QTest::newRow("two rounds") << 2 << none << 0 << 500.0 << false;
        // Before the first ad only the rounds count; the 120 seconds do not apply, even at time 0.
        QTest::newRow("third round, first ad of the run") << 3 << none << 0 << 1.0 << true;
        QTest::newRow("first ad even at time zero") << 3 << none << 0 << 0.0 << true;
        QTest::newRow("five rounds while ads were off") << 5 << none << 0 << 2.0 << true;
        QTest::newRow("ad just shown") << 3 << 100.0 << 0 << 400.0 << false;
        QTest::newRow("two rounds since the ad, long after") << 3 << 100.0 << 2 << 1000.0 << false;
        QTest::newRow("three rounds within 60 s") << 3 << 100.0 << 3 << 160.0 << false;
        // The ad was marked at 100, so 219.9 is 119.9 seconds later and too early, while 220.0 is
        // exactly 120 and enough.
        QTest::newRow("three rounds, just under 120 s") << 3 << 100.0 << 3 << 219.9 << false;
        QTest::newRow("three rounds, exactly 120 s") << 3 << 100.0 << 3 << 220.0 << true;
        QTest::newRow("six rounds, long after") << 3 << 100.0 << 6 << 900.0 << true;
    }

    void should_show()
    {
        QFETCH(int, rounds);
        QFETCH(double, ad_at);
        QFETCH(int, rounds_after_ad);
        QFETCH(double, now);
        QFETCH(bool, show);
        AdPacing pacing;
        for (int i = 0; i < rounds; ++i)
            pacing.record_round();
        if (!std::isnan(ad_at))
            pacing.mark_shown(ad_at);
        for (int i = 0; i < rounds_after_ad; ++i)
            pacing.record_round();
        QCOMPARE(pacing.should_show(now), show);
    }

    // Asking twice must give the same answer: only mark_shown() starts a new count. With no ad
    // shown yet the last time is minus infinity, which makes the wait since then infinite and lets
    // the first ad pass.
    void asking_changes_no_counter()
    {
        AdPacing pacing;
        for (int i = 0; i < 3; ++i)
            pacing.record_round();
        QVERIFY(pacing.should_show(10.0));
        QVERIFY(pacing.should_show(10.0));
        QCOMPARE(pacing.rounds_since_ad(), 3);
        QVERIFY(std::isinf(pacing.last_ad_at()) && pacing.last_ad_at() < 0);
    }

    // Marking an ad clears the rounds since the last ad but keeps the session's total.
    void marking_keeps_the_run_count()
    {
        AdPacing pacing;
        for (int i = 0; i < 4; ++i)
            pacing.record_round();
        pacing.mark_shown(30.0);
        QCOMPARE(pacing.rounds_this_session(), 4);
        QCOMPARE(pacing.rounds_since_ad(), 0);
        QCOMPARE(pacing.last_ad_at(), 30.0);
    }
};

QTEST_GUILESS_MAIN(TestAdPacing)
#include "test_ad_pacing.moc"
