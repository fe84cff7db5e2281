// Whole Fast Tap rounds as a player plays them: touches through the window on the app's stepped
// clock, the results screen they end on, and the save file read back from disk.
#include "app/app_modules.h"
#include "../support/game_rounds.h"

#include <QSignalSpy>
#include <QTest>

using zk::PlayScreen;

namespace {

struct Rounds : GameRounds<zk::FastTapBoard>
{
    explicit Rounds(QByteArray save_text = {}) : GameRounds(QStringLiteral("fast_tap"), std::move(save_text)) {}

    int score() const { return board()->round().score(); }
};

} // namespace

class TestFastTapRounds : public QObject
{
    Q_OBJECT

private slots:
    void a_classic_round_sets_the_best_on_disk()
    {
        Rounds app;
        QVERIFY(app.open(0));
        QSignalSpy requests(&app.services->app_state(), &zk::AppState::screen_requested);
        QVERIFY(app.player.to_running());

        for (int i = 0; i < 20; ++i)
            app.player.tap_target();
        // Two fingers drumming with overlapping presses: only the first press counts.
        const QPoint at = app.player.target_point();
        app.press(at, 0);
        app.press(at + QPoint(4, 0), 1);
        app.release(at, 0);
        app.press(at, 0);
        app.release(at + QPoint(4, 0), 1);
        app.release(at, 0);
        // A press beside the target counts for nothing.
        app.touch(app.player.field_point(QPointF(4, 4)));
        app.frames(1);
        QCOMPARE(app.score(), 21);

        QVERIFY(app.player.to_the_end());
        QVERIFY(app.player.in_state(PlayScreen::ENDING));
        app.seconds(1.0);
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.first().at(0).toString(), QStringLiteral("results"));
        const QVariantMap result = results_record(requests);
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
        // Levels 1 to 8 already hold a star each, so level 9 (decoys) is open.
        Rounds app("[save]\nfast_tap_stars=\"11111111000000000000\"\n");
        QVERIFY(app.services->save_manager().is_level_unlocked("fast_tap", 9));
        QVERIFY(app.open(9));
        QSignalSpy requests(&app.services->app_state(), &zk::AppState::screen_requested);
        QVERIFY(app.player.to_running());

        for (int i = 0; i < 10; ++i)
            app.player.tap_target();
        // The first decoy shows 1.5 s into the round; one press on it costs 2.
        const zk::TapTarget *target = app.player.fast_tap()->target();
        QVERIFY(app.frames_until([target] { return target->decoy_visible(); }, 3.0));
        app.touch(app.player.field_point(target->decoy_centre()));
        app.frames(1);
        QCOMPARE(app.score(), 8);
        // 42 in the end: two over the 40 of the first star, short of the second.
        for (int i = 0; i < 34; ++i)
            app.player.tap_target();
        QCOMPARE(app.score(), 42);

        QVERIFY(app.player.to_the_end());
        app.seconds(1.0);
        const QVariantMap result = results_record(requests);
        QCOMPARE(result.value("stars").toInt(), 1);
        QCOMPARE(result.value("next_unlocked").toBool(), true);
        QCOMPARE(result.value("detail_text").toString(), QStringLiteral("1 decoy hit (-2)"));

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
        Rounds app;
        QVERIFY(app.open(0));
        QVERIFY(app.player.fast_tap_round(12));
        QCOMPARE(app.screen(), QStringLiteral("results"));
        QCOMPARE(app.text("Heading"), QStringLiteral("Challenge complete!"));
        QCOMPARE(app.text("Value"), QStringLiteral("12"));
        QCOMPARE(app.text("BestLine"), QStringLiteral("Your first record!"));

        QVERIFY(app.tap("PrimaryButton"));
        QVERIFY(app.player.play());
        QCOMPARE(app.player.play()->level(), 0);
        QVERIFY(app.player.fast_tap_round(5));
        QCOMPARE(app.screen(), QStringLiteral("results"));
        QCOMPARE(app.text("BestLine"), QStringLiteral("Your best: 12 taps"));
        QCOMPARE(app.saved("games_played").toInt(), 2);
        QCOMPARE(app.saved("fast_tap_rounds").toInt(), 2);
        QCOMPARE(app.saved("fast_tap_best").toInt(), 12);
    }

    void a_level_round_ends_on_results_that_lead_to_the_next_level()
    {
        Rounds app;
        QVERIFY(app.open(1));
        QVERIFY(app.player.fast_tap_round(45));
        QCOMPARE(app.screen(), QStringLiteral("results"));
        QCOMPARE(app.text("Heading"), QStringLiteral("Level 1 passed!"));
        QCOMPARE(app.text("NewBest"), QStringLiteral("LEVEL 2 UNLOCKED!"));
        QCOMPARE(app.text("PrimaryButton"), QStringLiteral("Next Level"));
        QCOMPARE(app.text("ReplayButton"), QStringLiteral("Replay Level 1"));

        QSignalSpy requests(&app.services->app_state(), &zk::AppState::screen_requested);
        QVERIFY(app.tap("ReplayButton"));
        QVERIFY(app.player.play());
        QCOMPARE(requests.first().at(0).toString(), QStringLiteral("play"));
        QCOMPARE(app.player.play()->level(), 1);
        QVERIFY(app.player.fast_tap_round(10));
        QCOMPARE(app.text("Heading"), QStringLiteral("Not this time!"));
        QCOMPARE(app.saved("games_played").toInt(), 2);
        QVERIFY(app.saved("fast_tap_stars").toString().startsWith("1"));
    }
};

QTEST_MAIN(TestFastTapRounds)
#include "test_fast_tap_rounds.moc"
