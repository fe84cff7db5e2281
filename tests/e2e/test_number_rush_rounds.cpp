#include "app/composition_root.h"
#include "core/ini_document.h"
#include "games/number_rush/number_rush_board.h"
#include "games/number_rush/tile_grid.h"
#include "screens/main/main_screen.h"
#include "screens/play/play_screen.h"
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

using zk::MainScreen;
using zk::NumberRushBoard;
using zk::PlayScreen;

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
        // Every touch counts as handled the moment it arrives: the presses land on the frame
        // clock this test moves, whatever the real clock does meanwhile.
        play->set_event_age(zk::EventAge([] { return qint64(0); }));
        board = qobject_cast<NumberRushBoard *>(play->get_game());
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

    // The middle of a tile's cell in the window, through the root's scale.
    QPoint tile_point(int number) const
    {
        const zk::TileGrid *grid = board->grid();
        const int slot = int(board->round().layout().indexOf(number));
        return grid->mapToScene(grid->cell_rect(slot).center()).toPoint();
    }

    void tap(int number)
    {
        const QPoint at = tile_point(number);
        QTest::touchEvent(&window, touchscreen.get()).press(0, at, &window).commit();
        QTest::touchEvent(&window, touchscreen.get()).release(0, at, &window).commit();
    }

    qint64 now = 10'000'000;
    PlayScreen *screen = nullptr;
    NumberRushBoard *board = nullptr;
};

} // namespace

class TestNumberRushRounds : public QObject
{
    Q_OBJECT

private slots:
    void a_classic_round_by_touch_stores_its_best()
    {
        App app;
        QVERIFY(app.open("number_rush", 0));
        QVERIFY(app.board);
        QSignalSpy requests(&app.services->app_state(), &zk::AppState::screen_requested);
        // Presses in the count-in do nothing.
        app.tap(1);
        app.frames(3.0);
        QCOMPARE(app.screen->state(), PlayScreen::RUNNING);
        QCOMPARE(app.board->round().next_number(), 1);

        // 1 to 20 a quarter of a second apart, with one press on 20 too early.
        for (int n = 1; n <= 20; ++n) {
            if (n == 11)
                app.tap(20);
            app.tap(n);
            if (n < 20)
                app.frames(0.25);
        }
        QCOMPARE(app.board->round().mistakes(), 1);
        QCOMPARE(app.screen->state(), PlayScreen::ENDING);
        if (!MainScreen::SCREENS.contains(zk::AppState::RESULTS))
            QTest::ignoreMessage(QtCriticalMsg, "No scene registered for screen: results");
        app.frames(1.0);

        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.first().at(0).toString(), QStringLiteral("results"));
        const QVariantMap result = requests.first().at(1).toMap().value("result").toMap();
        // 19 gaps of 0.25 s: 4.75 s, 95 points for the time and 25 for the miss.
        QCOMPARE(result.value("time_ms").toInt(), 4750);
        QCOMPARE(result.value("score").toInt(), 880);
        QCOMPARE(result.value("mistakes").toInt(), 1);
        QCOMPARE(result.value("detail_text").toString(), QStringLiteral("4.75 s \u00B7 1 miss"));
        QCOMPARE(result.value("badge").toString(), QStringLiteral("Number Ninja"));
        QCOMPARE(result.value("is_new_best").toBool(), true);

        QCOMPARE(app.saved("number_rush_best_score").toInt(), 880);
        QCOMPARE(app.saved("number_rush_best_time_ms").toInt(), 4750);
        QCOMPARE(app.saved("number_rush_best_mistakes").toInt(), 1);
        QCOMPARE(app.saved("number_rush_rounds").toInt(), 1);
        QCOMPARE(app.saved("games_played").toInt(), 1);
    }

    // A reshuffling level played with the mouse (the desktop's finger): every tile is found in
    // its new place after each tap, and the round earns all three stars.
    void a_reshuffling_level_by_mouse_earns_its_stars()
    {
        App app;
        app.services->save_manager().set_value("number_rush_stars", "11111100000000000000");
        QVERIFY(app.open("number_rush", 7));
        QVERIFY(app.board);
        QCOMPARE(app.board->round().tile_count(), 16);
        app.frames(3.0);
        QCOMPARE(app.screen->state(), PlayScreen::RUNNING);

        for (int n = 1; n <= 16; ++n) {
            const QList<int> before = app.board->round().layout();
            const QPoint at = app.tile_point(n);
            QTest::mousePress(&app.window, Qt::LeftButton, {}, at);
            QTest::mouseRelease(&app.window, Qt::LeftButton, {}, at);
            QCOMPARE(app.board->round().mistakes(), 0);
            if (n < 16) {
                QVERIFY(app.board->round().layout() != before);
                app.frames(0.25);
            }
        }
        QCOMPARE(app.screen->state(), PlayScreen::ENDING);
        const QVariantMap result = app.screen->result();
        // 15 gaps of 0.25 s: 75 points off, three stars from 740 on.
        QCOMPARE(result.value("score").toInt(), 925);
        QCOMPARE(result.value("stars").toInt(), 3);
        QCOMPARE(result.value("next_unlocked").toBool(), true);
        if (!MainScreen::SCREENS.contains(zk::AppState::RESULTS))
            QTest::ignoreMessage(QtCriticalMsg, "No scene registered for screen: results");
        app.frames(1.0);
        QCOMPARE(app.saved("number_rush_stars").toString().at(6), QChar('3'));
        QCOMPARE(app.saved("number_rush_best_score").toInt(), 0); // a level round sets no classic best
        QVERIFY(app.services->save_manager().is_level_unlocked("number_rush", 8));
    }
};

QTEST_MAIN(TestNumberRushRounds)
#include "test_number_rush_rounds.moc"
