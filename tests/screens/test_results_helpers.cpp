/*
 * Tests the text lines, the timed filling of the stars and the gate on the action buttons, each
 * apart from the results screen itself. None of them is given a store, ads or share service, so
 * the cases pin down what the helpers do with nothing to ask. Waits run on a ManualScheduler,
 * which waits_on() adapts to the callback that StarReveal takes, so a step can be checked to the
 * millisecond. The program runs without a GUI application, so nothing here may open a window.
 */
#include "screens/results/results_actions.h"
#include "screens/results/results_lines.h"
#include "screens/results/star_reveal.h"
#include "ui/ui_tokens.h"

#include "../support/manual_scheduler.h"

#include <QTest>

#include <cmath>

using zk::ResultsActions;
using zk::ResultsLines;
using zk::StarReveal;

namespace {

// The helpers' waits on the test's clock, dropped with `context`.
zk::AfterSeconds waits_on(ManualScheduler &scheduler, QObject *context)
{
    // The scheduler is held by reference and has to outlive the returned function. Rounding
    // matters because a product such as seconds × 1000 can fall just under a whole number, and
    // cutting it off would then lose a millisecond.
    return [&scheduler, context](double seconds, std::function<void()> action) {
        scheduler.call_after(std::llround(seconds * 1000.0), context, std::move(action));
    };
}

} // namespace

// The results screen's helpers on their own, without a window or a save store.
class TestResultsHelpers : public QObject
{
    Q_OBJECT

private slots:
    // Without a store nothing is known of the ladder: no level counts as open, none is offered.
    void lines_without_a_store_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QVariantMap>("result");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QColor>("accent");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<bool>("offers_unlock");

        QTest::newRow("passed level: no next level to lead to")
            << "fast_tap" << QVariantMap{{"level", 4}, {"stars", 2}} << QString::fromUtf8("Fast Tap · Level 4")
            << QColor("#00E5FF") << "Play Again" << false;
        QTest::newRow("failed level: no ad offered")
            << "number_rush" << QVariantMap{{"level", 4}, {"stars", 0}} << QString::fromUtf8("Number Rush · Level 4")
            << QColor("#FF7A00") << "Try Again" << false;
        // The empty result is not read as a failed level: the button says "Play Again", not "Try
        // Again".
        QTest::newRow("unknown game: no title, the cyan accent")
            << "nope" << QVariantMap{} << QString() << zk::UiTokens::CYAN << "Play Again" << false;
    }

    void lines_without_a_store()
    {
        QFETCH(QString, game);
        QFETCH(QVariantMap, result);
        QFETCH(QString, title);
        QFETCH(QColor, accent);
        QFETCH(QString, primary);
        QFETCH(bool, offers_unlock);

        ResultsLines lines;
        lines.fill(game, result, nullptr);
        QCOMPARE(lines.game_title(), title);
        QCOMPARE(lines.accent(), accent);
        QCOMPARE(lines.primary_text(), primary);
        QCOMPARE(lines.offers_unlock(), offers_unlock);
        QVERIFY(!lines.primary_opens_next());
        QVERIFY(!lines.replay_visible());
    }

    void an_unlock_after_the_ad_leads_to_the_next_level()
    {
        ResultsLines lines;
        // A failed level 5 with no store: the text further down can take its 6 only from the level
        // in the result, as 5 + 1.
        lines.fill(QStringLiteral("fast_tap"), {{"level", 5}, {"stars", 0}}, nullptr);
        QVERIFY(!lines.new_best_visible());

        lines.show_next_level_unlocked();
        QVERIFY(lines.new_best_visible());
        QCOMPARE(lines.new_best_text(), QStringLiteral("LEVEL 6 UNLOCKED!"));
        QCOMPARE(lines.primary_text(), QStringLiteral("Next Level"));
        QVERIFY(lines.primary_opens_next());
    }

    // Each list holds the count at the start and after each of the three steps. With two stars the
    // third step adds nothing, hence 0, 1, 2, 2.
    void stars_fill_one_step_apart_data()
    {
        QTest::addColumn<int>("stars");
        QTest::addColumn<QList<int>>("filled_at_steps");

        QTest::newRow("none") << 0 << QList<int>{0, 0, 0, 0};
        QTest::newRow("two") << 2 << QList<int>{0, 1, 2, 2};
        QTest::newRow("three") << 3 << QList<int>{0, 1, 2, 3};
    }

    void stars_fill_one_step_apart()
    {
        QFETCH(int, stars);
        QFETCH(QList<int>, filled_at_steps);

        ManualScheduler scheduler;
        StarReveal reveal;
        int sounds = 0;
        // The reveal is also the context of its own waits, so they are dropped when it goes.
        reveal.start(stars, waits_on(scheduler, &reveal), [&] { ++sounds; });
        // Just before each step, then each step: 0.35 s, 0.70 s and 1.05 s after the start.
        QList<int> filled{reveal.filled()};
        // Splitting each 350 ms step into 349 + 1 shows that a star appears neither early nor
        // late.
        for (int step = 1; step <= 3; ++step) {
            scheduler.advance(349);
            QCOMPARE(reveal.filled(), filled.last());
            scheduler.advance(1);
            filled << reveal.filled();
        }
        QCOMPARE(filled, filled_at_steps);
        QCOMPARE(sounds, stars);
        // No wait may be left behind, even when fewer than three stars were filled.
        QCOMPARE(scheduler.pending_count(), 0);
    }

    // With no ads service a way out goes straight on; the buttons stay off once it is taken.
    void leaving_without_ads_goes_at_once_after_the_lock()
    {
        ResultsActions actions;
        actions.set_round({}, QStringLiteral("fast_tap"), 3, {}, [] { return true; });
        int left = 0;
        // The buttons start out locked, and a way out taken then is dropped, not kept for later:
        // the count ends at 1, not 2.
        actions.leave([&] { ++left; });
        QCOMPARE(left, 0);

        actions.set_locked(false);
        QVERIFY(actions.buttons_enabled());
        actions.leave([&] { ++left; });
        QCOMPARE(left, 1);
        QVERIFY(!actions.buttons_enabled());
        // The first accepted way out is final, so a second tap cannot leave twice.
        actions.leave([&] { ++left; });
        QCOMPARE(left, 1);
    }

    // Without the services that answer them, an unlock and a share change nothing.
    void unlock_and_share_without_services_change_nothing()
    {
        ResultsActions actions;
        actions.set_round({}, QStringLiteral("fast_tap"), 5, {}, [] { return true; });
        actions.set_locked(false);
        // The round and the open lock alone do not bring up the offer; with no ads service there
        // is nothing to watch.
        actions.offer_unlock();
        QVERIFY(!actions.unlock_visible());

        actions.watch_unlock_ad();
        actions.share();
        QVERIFY(!actions.is_watching_ad());
        QVERIFY(!actions.is_sharing());
        // The share button must stay usable, since no share was ever started that could give it
        // back.
        QVERIFY(actions.share_enabled());
        QCOMPARE(actions.share_text(), ResultsActions::SHARE_CAPTION);
    }
};

QTEST_GUILESS_MAIN(TestResultsHelpers)
#include "test_results_helpers.moc"
