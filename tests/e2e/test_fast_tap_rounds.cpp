#include "app/composition_root.h"
#include "core/ini_document.h"
#include "games/fast_tap/fast_tap_board.h"
#include "screens/main/main_screen.h"
#include "screens/play/play_screen.h"
#include "screens/results/results_screen.h"
#include "services/app_state.h"
#include "services/save_manager.h"

#include "../support/app_fixture.h"

#include <QFile>
#include <QPointingDevice>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

Q_IMPORT_QML_PLUGIN(ZorpKix_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_UiPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_GamesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_ScreensPlugin)

using zk::FastTapBoard;
using zk::MainScreen;
using zk::PlayScreen;
using zk::ResultsScreen;

namespace {

// The whole app as main builds it, in an offscreen window of a phone's shape, with the round
// clock and the frames stepped by the test.
struct App : AppFixture
{
    PlayScreen *open(const QString &game, int level)
    {
        services->app_state().play(game, level);
        auto *play = qobject_cast<PlayScreen *>(root->current());
        if (!play)
            return nullptr;
        play->set_time_source([this] { return now; });
        board = qobject_cast<FastTapBoard *>(play->get_game());
        screen = play;
        return play;
    }

    void frames(double seconds, double fps = 60.0)
    {
        const int count = int(std::lround(seconds * fps));
        const qint64 from = now;
        for (int i = 1; i <= count && screen; ++i) {
            const qint64 to = from + std::llround(double(i) * seconds * 1e6 / count);
            const double delta = double(to - now) / 1e6;
            now = to;
            screen->process(delta);
        }
    }

    // Frames until the board has reported, and not one more: the end hold starts here.
    void play_to_the_end()
    {
        for (int i = 0; i < 1200 && screen->state() != PlayScreen::ENDING; ++i)
            frames(1.0 / 60);
    }

    // Where a point of the play field is in the window, through the root's scale.
    QPoint window_point(QPointF field) const
    {
        const auto *target = board->target();
        return target->parentItem()->mapToScene(target->position() + field).toPoint();
    }

    QPoint target_point() const { return window_point(board->target()->centre(board->target()->active())); }

    void press(int id, QPoint at) { QTest::touchEvent(&window, touchscreen.get()).press(id, at, &window).commit(); }
    void release(int id, QPoint at) { QTest::touchEvent(&window, touchscreen.get()).release(id, at, &window).commit(); }

    void tap(QPoint at)
    {
        press(0, at);
        release(0, at);
        frames(1.0 / 60);
    }

    // The save file as it lies on disk.
    // The play screen the root built last, on the test's round clock.
    PlayScreen *adopt_play()
    {
        auto *play = qobject_cast<PlayScreen *>(root->current());
        if (!play)
            return nullptr;
        play->set_time_source([this] { return now; });
        board = qobject_cast<FastTapBoard *>(play->get_game());
        screen = play;
        return play;
    }

    ResultsScreen *results() const { return qobject_cast<ResultsScreen *>(root->current()); }

    QQuickItem *part(const char *name) const
    {
        return root->current() ? root->current()->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
    }

    // A finger on a part of the current screen, once it takes presses (the results screen's
    // input lock runs on real time here).
    bool touch(const char *name)
    {
        QQuickItem *item = part(name);
        if (!item || !QTest::qWaitFor([item] { return item->isEnabled(); }, 3000))
            return false;
        const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        press(0, at);
        release(0, at);
        QCoreApplication::processEvents();
        return true;
    }

    // Taps the target for the whole round and holds the end until the results screen is up.
    void play_round_by_touch(int taps)
    {
        frames(3.0);
        for (int i = 0; i < taps; ++i)
            tap(target_point());
        play_to_the_end();
        frames(1.0);
        driver.step(200); // the results screen fades in
        QCoreApplication::processEvents();
    }

    void expect_results_request()
    {
        if (!MainScreen::SCREENS.contains(zk::AppState::RESULTS))
            QTest::ignoreMessage(QtCriticalMsg, "No scene registered for screen: results");
    }

    qint64 now = 10'000'000;
    PlayScreen *screen = nullptr;
    FastTapBoard *board = nullptr;
};

} // namespace

class TestFastTapRounds : public QObject
{
    Q_OBJECT

private slots:
    void a_classic_round_sets_the_best_on_disk()
    {
        App app;
        QVERIFY(app.open("fast_tap", 0));
        QVERIFY(app.board);
        QSignalSpy requests(&app.services->app_state(), &zk::AppState::screen_requested);
        app.frames(3.0);
        QCOMPARE(app.screen->state(), PlayScreen::RUNNING);

        for (int i = 0; i < 20; ++i)
            app.tap(app.target_point());
        // Two fingers drumming with overlapping presses: only the first press counts.
        const QPoint at = app.target_point();
        app.press(0, at);
        app.press(1, at + QPoint(4, 0));
        app.release(0, at);
        app.press(0, at);
        app.release(1, at);
        app.release(0, at);
        // A press beside the target counts for nothing.
        app.tap(app.window_point(QPointF(4, 4)));
        QCOMPARE(app.board->round().score(), 21);

        app.play_to_the_end();
        QCOMPARE(app.screen->state(), PlayScreen::ENDING);
        app.expect_results_request();
        app.frames(1.0);
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.first().at(0).toString(), QStringLiteral("results"));
        const QVariantMap result = requests.first().at(1).toMap().value("result").toMap();
        QCOMPARE(result.value("score").toInt(), 21);
        QCOMPARE(result.value("is_new_best").toBool(), true);

        QCOMPARE(app.saved("fast_tap_best").toInt(), 21);
        QCOMPARE(app.saved("games_played").toInt(), 1);
        QCOMPARE(app.saved("fast_tap_rounds").toInt(), 1);
        // 10 for the round and 20 for the new best.
        QCOMPARE(app.saved("xp").toInt(), 30);
        QVERIFY(app.saved("badges").toString().contains("first_round"));
        QCOMPARE(app.saved("fast_tap_unlocked").toInt(), 1);
    }

    void a_decoy_level_round_earns_a_star_and_opens_the_next_level()
    {
        App app;
        // Levels 1 to 8 already hold a star each, so level 9 (decoys) is open.
        app.services->save_manager().set_value("fast_tap_stars", "11111111000000000000");
        QVERIFY(app.services->save_manager().is_level_unlocked("fast_tap", 9));
        QVERIFY(app.open("fast_tap", 9));
        QVERIFY(app.board);
        app.frames(3.0);

        for (int i = 0; i < 10; ++i)
            app.tap(app.target_point());
        // The first decoy shows 1.5 s into the round; one press on it costs 2.
        for (int i = 0; i < 200 && !app.board->target()->decoy_visible(); ++i)
            app.frames(1.0 / 60);
        QVERIFY(app.board->target()->decoy_visible());
        app.tap(app.window_point(app.board->target()->decoy_centre()));
        QCOMPARE(app.board->round().score(), 8);
        // 42 in the end: two over the 40 of the first star, short of the second.
        for (int i = 0; i < 34; ++i)
            app.tap(app.target_point());
        QCOMPARE(app.board->round().score(), 42);

        app.play_to_the_end();
        QCOMPARE(app.screen->state(), PlayScreen::ENDING);
        const QVariantMap result = app.screen->result();
        QCOMPARE(result.value("stars").toInt(), 1);
        QCOMPARE(result.value("next_unlocked").toBool(), true);
        QCOMPARE(result.value("detail_text").toString(), QStringLiteral("1 decoy hit (-2)"));
        app.expect_results_request();
        app.frames(1.0);

        QCOMPARE(app.saved("fast_tap_stars").toString().at(8), QChar('1'));
        QVERIFY(app.services->save_manager().is_level_unlocked("fast_tap", 10));
        QCOMPARE(app.saved("games_played").toInt(), 1);
        QCOMPARE(app.saved("fast_tap_best").toInt(), 0); // a level round sets no classic best
        // 10 for the round, 10 for its star and 20 for opening level 10.
        QCOMPARE(app.saved("xp").toInt(), 40);
        QVERIFY(app.saved("badges").toString().contains("first_star"));
    }

    void rounds_end_on_results_and_play_again_starts_the_next()
    {
        App app;
        QVERIFY(app.open("fast_tap", 0));
        app.play_round_by_touch(12);
        QVERIFY(app.results());
        QCOMPARE(app.part("Heading")->property("text").toString(), QStringLiteral("Challenge complete!"));
        QCOMPARE(app.part("Value")->property("text").toString(), QStringLiteral("12"));
        QCOMPARE(app.part("BestLine")->property("text").toString(), QStringLiteral("Your first record!"));

        QVERIFY(app.touch("PrimaryButton"));
        QVERIFY(app.adopt_play());
        QCOMPARE(app.screen->level(), 0);
        app.play_round_by_touch(5);
        QVERIFY(app.results());
        QCOMPARE(app.part("BestLine")->property("text").toString(), QStringLiteral("Your best: 12 taps"));
        QCOMPARE(app.saved("games_played").toInt(), 2);
        QCOMPARE(app.saved("fast_tap_rounds").toInt(), 2);
        QCOMPARE(app.saved("fast_tap_best").toInt(), 12);
    }

    void a_level_round_ends_on_results_that_lead_to_the_next_level()
    {
        App app;
        QVERIFY(app.open("fast_tap", 1));
        app.play_round_by_touch(45);
        QVERIFY(app.results());
        QCOMPARE(app.part("Heading")->property("text").toString(), QStringLiteral("Level 1 passed!"));
        QCOMPARE(app.part("NewBest")->property("text").toString(), QStringLiteral("LEVEL 2 UNLOCKED!"));
        QCOMPARE(app.part("PrimaryButton")->property("text").toString(), QStringLiteral("Next Level"));
        QCOMPARE(app.part("ReplayButton")->property("text").toString(), QStringLiteral("Replay Level 1"));

        QSignalSpy requests(&app.services->app_state(), &zk::AppState::screen_requested);
        QVERIFY(app.touch("ReplayButton"));
        QVERIFY(app.adopt_play());
        QCOMPARE(requests.first().at(0).toString(), QStringLiteral("play"));
        QCOMPARE(app.screen->level(), 1);
        app.play_round_by_touch(10);
        QVERIFY(app.results());
        QCOMPARE(app.part("Heading")->property("text").toString(), QStringLiteral("Not this time!"));
        QCOMPARE(app.saved("games_played").toInt(), 2);
        QVERIFY(app.saved("fast_tap_stars").toString().startsWith("1"));
    }
};

QTEST_MAIN(TestFastTapRounds)
#include "test_fast_tap_rounds.moc"
