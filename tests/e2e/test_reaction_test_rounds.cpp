// Whole Reaction Test rounds as a player plays them: touches through the window, frames stepped
// on the test's clock, the go frame really presented, and the save file read back from disk.
#include "app/composition_root.h"
#include "core/ini_document.h"
#include "games/reaction_test/reaction_test_board.h"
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
using zk::PlayScreen;
using zk::ReactionTestBoard;
using State = zk::ReactionRound::State;

namespace {

struct App : AppFixture
{
    PlayScreen *open(int level)
    {
        services->app_state().play(QStringLiteral("reaction_test"), level);
        screen = qobject_cast<PlayScreen *>(root->current());
        if (!screen)
            return nullptr;
        board = qobject_cast<ReactionTestBoard *>(screen->get_game());
        // The board began its wait on the steady clock; it begins again on the test's.
        screen->set_time_source([this] { return now; });
        if (board)
            board->start();
        return screen;
    }

    // Frames of the play screen; the frame that brings up the go signal is presented before the
    // clock moves on, as a window that keeps up with its frames does.
    void frames(double seconds)
    {
        const int count = int(std::lround(seconds * 60));
        for (int i = 0; i < count && screen; ++i) {
            now += 16'667;
            screen->process(0.016667);
            if (board && board->round().is_go_pending())
                QTest::qWaitFor([this] { return !board->round().is_go_pending(); }, 2000);
        }
    }

    bool to_the_go_signal()
    {
        for (int i = 0; i < 600 && !(board->round().state() == State::GREEN && !board->round().is_go_pending()); ++i)
            frames(1.0 / 60);
        // Timed from a frame the window really presented, not from the board's stand-in.
        return board->round().state() == State::GREEN && board->go_presented_usec() >= 0;
    }

    QPoint panel_point() const
    {
        const QQuickItem *panel = board->signal_panel();
        const QPointF local = board->spot_visible() ? board->spot_center() : QPointF(panel->width() / 2, panel->height() / 2);
        return panel->mapToScene(local).toPoint();
    }

    void press(int id, QPoint at) { QTest::touchEvent(&window, touchscreen.get()).press(id, at, &window).commit(); }
    void release(int id, QPoint at) { QTest::touchEvent(&window, touchscreen.get()).release(id, at, &window).commit(); }
    void tap()
    {
        press(0, panel_point());
        release(0, panel_point());
    }

    void expect_results_request()
    {
        if (!MainScreen::SCREENS.contains(zk::AppState::RESULTS))
            QTest::ignoreMessage(QtCriticalMsg, "No scene registered for screen: results");
    }

    qint64 now = 10'000'000;
    PlayScreen *screen = nullptr;
    ReactionTestBoard *board = nullptr;
};

// Touches carry the platform's own stamps, which trail the stepped clock by the real time the
// test takes between a step and a touch: a few milliseconds at most.
bool about(qint64 value, qint64 expected)
{
    return value >= expected - 5 && value <= expected + 1;
}

} // namespace

class TestReactionTestRounds : public QObject
{
    Q_OBJECT

private slots:
    void a_classic_round_sets_the_best_on_disk()
    {
        App app;
        QVERIFY(app.open(0));
        QVERIFY(app.board);
        QSignalSpy requests(&app.services->app_state(), &zk::AppState::screen_requested);
        // No count-in: the wait runs at once.
        QCOMPARE(app.screen->state(), PlayScreen::RUNNING);
        QCOMPARE(app.board->round().state(), State::WAITING);

        // Too soon, then the retry after the guard, then a reaction of a quarter second.
        app.frames(0.5);
        app.tap();
        QCOMPARE(app.board->round().state(), State::TOO_SOON);
        app.frames(0.6);
        app.tap();
        QCOMPARE(app.board->round().state(), State::WAITING);
        QVERIFY(app.to_the_go_signal());
        app.frames(0.25);
        app.tap();
        QVERIFY(app.board->is_reported());
        QCOMPARE(app.screen->state(), PlayScreen::ENDING);
        // Reaction Test shows no end message.
        QCOMPARE(app.screen->big_visible(), false);

        app.expect_results_request();
        app.frames(1.0);
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.first().at(0).toString(), QStringLiteral("results"));
        const QVariantMap result = requests.first().at(1).toMap().value("result").toMap();
        const qint64 score = result.value("score").toLongLong();
        QVERIFY2(about(score, 250), qPrintable(QString::number(score)));
        QCOMPARE(result.value("detail_text").toString(), QStringLiteral("1 false start"));
        QCOMPARE(result.value("unit_text").toString(), QStringLiteral("milliseconds"));
        QCOMPARE(result.value("is_new_best").toBool(), true);
        QVERIFY(!result.value("note").toString().isEmpty());

        QCOMPARE(app.saved("reaction_best_ms").toLongLong(), score);
        QCOMPARE(app.saved("games_played").toInt(), 1);
        QCOMPARE(app.saved("reaction_test_rounds").toInt(), 1);
        QVERIFY(app.saved("badges").toString().contains("first_round"));
    }

    void a_level_of_three_reactions_earns_stars_and_opens_the_next_level()
    {
        App app;
        // Levels 1 to 5 hold a star each, so level 6 (three reactions) is open.
        app.services->save_manager().set_value("reaction_test_stars", "11111000000000000000");
        QVERIFY(app.open(6));
        QVERIFY(app.board);

        QVERIFY(app.to_the_go_signal());
        app.frames(0.25);
        app.tap();
        QCOMPARE(app.board->round().state(), State::BETWEEN);
        QCOMPARE(app.board->findChild<QQuickItem *>("Hint")->property("text").toString(),
                 QStringLiteral("1 of 3 done. Tap for the next one."));
        app.frames(0.6);
        app.tap();
        QVERIFY(app.to_the_go_signal());
        app.frames(0.25);
        // A second finger while the first still rests on the panel is a tap of its own.
        const QPoint at = app.panel_point();
        app.press(0, at);
        app.frames(0.6);
        app.press(1, at + QPoint(30, 0));
        app.release(0, at);
        app.release(1, at + QPoint(30, 0));
        QCOMPARE(app.board->round().state(), State::WAITING);
        QVERIFY(app.to_the_go_signal());
        app.frames(0.3);
        app.tap();
        QVERIFY(app.board->is_reported());

        const QVariantMap result = app.screen->result();
        const QList<qint64> attempts = app.board->round().attempt_usecs();
        QCOMPARE(attempts.size(), 3);
        QVERIFY(about(attempts[0] / 1000, 250) && about(attempts[1] / 1000, 250) && about(attempts[2] / 1000, 300));
        QCOMPARE(result.value("unit_text").toString(), QStringLiteral("ms average of 3"));
        // An average of about 267 ms: under 285 for the second star, over 225 for the third.
        QCOMPARE(result.value("stars").toInt(), 2);
        QCOMPARE(result.value("next_unlocked").toBool(), true);
        app.expect_results_request();
        app.frames(1.0);

        QCOMPARE(app.saved("reaction_test_stars").toString().at(5), QChar('2'));
        QVERIFY(app.services->save_manager().is_level_unlocked("reaction_test", 7));
        QCOMPARE(app.saved("reaction_best_ms").toInt(), 0); // a level round sets no classic best
        QCOMPARE(app.saved("games_played").toInt(), 1);
    }
};

QTEST_MAIN(TestReactionTestRounds)
#include "test_reaction_test_rounds.moc"
