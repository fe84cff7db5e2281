// Whole Number Rush rounds as a player plays them: touches and mouse clicks through the window on
// the app's stepped clock, and the save file read back from disk.
#include "app/app_modules.h"
#include "../support/game_rounds.h"

#include <QSignalSpy>
#include <QTest>

using zk::PlayScreen;

namespace {

struct Rounds : GameRounds<zk::NumberRushBoard>
{
    explicit Rounds(QByteArray save_text = {}) : GameRounds(QStringLiteral("number_rush"), std::move(save_text)) {}

    const zk::NumberRushRound &round() const { return board()->round(); }
};

} // namespace

class TestNumberRushRounds : public QObject
{
    Q_OBJECT

private slots:
    void a_classic_round_by_touch_stores_its_best()
    {
        Rounds app;
        QVERIFY(app.open(0));
        QSignalSpy requests(&app.services->app_state(), &zk::AppState::screen_requested);
        // Presses in the count-in do nothing.
        app.player.tap_tile(1);
        QVERIFY(app.player.to_running());
        QCOMPARE(app.round().next_number(), 1);

        // 1 to 20 a quarter of a second apart, with one press on 20 too early.
        for (int n = 1; n <= 20; ++n) {
            if (n == 11)
                app.player.tap_tile(20);
            app.player.tap_tile(n);
            if (n < 20)
                app.seconds(0.25);
        }
        QCOMPARE(app.round().mistakes(), 1);
        QVERIFY(app.player.in_state(PlayScreen::ENDING));
        app.seconds(1.0);

        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.first().at(0).toString(), QStringLiteral("results"));
        const QVariantMap result = results_record(requests);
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
        Rounds app("[save]\nnumber_rush_stars=\"11111100000000000000\"\n");
        QVERIFY(app.open(7));
        QSignalSpy requests(&app.services->app_state(), &zk::AppState::screen_requested);
        QCOMPARE(app.round().tile_count(), 16);
        QVERIFY(app.player.to_running());

        for (int n = 1; n <= 16; ++n) {
            const QList<int> before = app.round().layout();
            const QPoint at = app.player.tile_point(n);
            QTest::mousePress(&app.window, Qt::LeftButton, {}, at);
            QTest::mouseRelease(&app.window, Qt::LeftButton, {}, at);
            QCOMPARE(app.round().mistakes(), 0);
            if (n < 16) {
                QVERIFY(app.round().layout() != before);
                app.seconds(0.25);
            }
        }
        QVERIFY(app.player.in_state(PlayScreen::ENDING));
        app.seconds(1.0);
        const QVariantMap result = results_record(requests);
        // 15 gaps of 0.25 s: 75 points off, three stars from 740 on.
        QCOMPARE(result.value("score").toInt(), 925);
        QCOMPARE(result.value("stars").toInt(), 3);
        QCOMPARE(result.value("next_unlocked").toBool(), true);
        QCOMPARE(app.saved("number_rush_stars").toString().at(6), QChar('3'));
        QCOMPARE(app.saved("number_rush_best_score").toInt(), 0); // a level round sets no classic best
        QVERIFY(app.services->save_manager().is_level_unlocked("number_rush", 8));
    }
};

QTEST_MAIN(TestNumberRushRounds)
#include "test_number_rush_rounds.moc"
