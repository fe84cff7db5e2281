// Whole Reaction Test rounds as a player plays them: touches through the window on the app's
// stepped clock, every go signal timed from the frame that presented it, and the save file read
// back from disk.
#include "app/app_modules.h"
#include "../support/game_rounds.h"

#include <QSignalSpy>
#include <QTest>

using zk::PlayScreen;
using State = zk::ReactionRound::State;

namespace {

struct Rounds : GameRounds<zk::ReactionTestBoard>
{
    explicit Rounds(QByteArray save_text = {}) : GameRounds(QStringLiteral("reaction_test"), std::move(save_text)) {}

    State state() const { return board()->round().state(); }

    // Through the wait to the go signal, timed from a frame the window really presented.
    bool to_the_go_signal() { return player.to_go() && board()->go_presented_usec() >= 0; }
};

} // namespace

class TestReactionTestRounds : public QObject
{
    Q_OBJECT

private slots:
    void a_classic_round_sets_the_best_on_disk()
    {
        Rounds app;
        QSignalSpy requests(&app.services->app_state(), &zk::AppState::screen_requested);
        QVERIFY(app.open(0));
        // No count-in: the wait runs at once.
        QVERIFY(app.player.in_state(PlayScreen::RUNNING));
        QCOMPARE(app.state(), State::WAITING);

        // Too soon, then the retry after the guard, then a reaction of a quarter second.
        app.seconds(0.5);
        app.player.tap_signal();
        QCOMPARE(app.state(), State::TOO_SOON);
        app.seconds(0.6);
        app.player.tap_signal();
        QCOMPARE(app.state(), State::WAITING);
        QVERIFY(app.to_the_go_signal());
        app.seconds(0.25);
        app.player.tap_signal();
        QVERIFY(app.board()->is_reported());
        QVERIFY(app.player.in_state(PlayScreen::ENDING));
        // Reaction Test shows no end message, and its own result stays in front to be read.
        QVERIFY(!app.shows("BigLabel"));
        QCOMPARE(app.part("GameArea")->opacity(), 1.0);

        app.seconds(1.0);
        QCOMPARE(requests.count(), 2);
        QCOMPARE(requests.last().at(0).toString(), QStringLiteral("results"));
        const QVariantMap result = results_record(requests);
        QCOMPARE(result.value("score").toLongLong(), 250);
        QCOMPARE(result.value("detail_text").toString(), QStringLiteral("1 false start"));
        QCOMPARE(result.value("unit_text").toString(), QStringLiteral("milliseconds"));
        QCOMPARE(result.value("is_new_best").toBool(), true);
        QVERIFY(!result.value("note").toString().isEmpty());

        QCOMPARE(app.saved("reaction_best_ms").toLongLong(), 250);
        QCOMPARE(app.saved("games_played").toInt(), 1);
        QCOMPARE(app.saved("reaction_test_rounds").toInt(), 1);
        QVERIFY(app.saved("badges").toString().contains("first_round"));
    }

    void a_level_of_three_reactions_earns_stars_and_opens_the_next_level()
    {
        // Levels 1 to 5 hold a star each, so level 6 (three reactions) is open.
        Rounds app("[save]\nreaction_test_stars=\"11111000000000000000\"\n");
        QSignalSpy requests(&app.services->app_state(), &zk::AppState::screen_requested);
        QVERIFY(app.open(6));

        QVERIFY(app.to_the_go_signal());
        app.seconds(0.25);
        app.player.tap_signal();
        QCOMPARE(app.state(), State::BETWEEN);
        QCOMPARE(app.text("Hint"), QStringLiteral("1 of 3 done. Tap for the next one."));
        app.seconds(0.6);
        app.player.tap_signal();
        QVERIFY(app.to_the_go_signal());
        app.seconds(0.25);
        // A second finger while the first still rests on the panel is a tap of its own.
        const QPoint at = app.player.signal_point();
        app.press(at, 0);
        app.seconds(0.6);
        app.press(at + QPoint(30, 0), 1);
        app.release(at, 0);
        app.release(at + QPoint(30, 0), 1);
        QCOMPARE(app.state(), State::WAITING);
        QVERIFY(app.to_the_go_signal());
        app.seconds(0.3);
        app.player.tap_signal();
        QVERIFY(app.board()->is_reported());

        const QList<qint64> attempts = app.board()->round().attempt_usecs();
        QCOMPARE(attempts, (QList<qint64>{250'000, 250'000, 300'000}));
        app.seconds(1.0);
        const QVariantMap result = results_record(requests);
        QCOMPARE(result.value("unit_text").toString(), QStringLiteral("ms average of 3"));
        // An average of about 267 ms: under 285 for the second star, over 225 for the third.
        QCOMPARE(result.value("stars").toInt(), 2);
        QCOMPARE(result.value("next_unlocked").toBool(), true);

        QCOMPARE(app.saved("reaction_test_stars").toString().at(5), QChar('2'));
        QVERIFY(app.services->save_manager().is_level_unlocked("reaction_test", 7));
        QCOMPARE(app.saved("reaction_best_ms").toInt(), 0); // a level round sets no classic best
        QCOMPARE(app.saved("games_played").toInt(), 1);
    }
};

QTEST_MAIN(TestReactionTestRounds)
#include "test_reaction_test_rounds.moc"
