/*
 * Checks how requests to the app state become screens. Where an operation needs them, two checks
 * come first: the game id must be known, then the level must be open according to a gate function
 * given to the constructor. A request that passes sets the current screen and then announces the
 * screen name with its parameters in a signal; one that fails logs a message and leaves the screen
 * as it was. Most cases are rows of one table, which name the operation as text for call() to
 * carry out.
 */
#include "services/app_state.h"

#include <QSignalSpy>
#include <QTest>

using zk::AppState;

namespace {

// Answers like a save store in which exactly the listed levels are open.
AppState::LevelGate open_levels(QList<int> levels)
{
    // The list is captured by value, because the gate is used after this function has returned.
    // The game id is ignored, so a level is open in every game or in none.
    return [levels](const QString &, int level) { return levels.contains(level); };
}

// Turns an operation name from the table into a method call; game and level are passed on only
// where the method needs them. For open_results the level goes into the record, next to a fixed
// score of 31. A misspelt name fails the row, so it cannot pass for a dropped request.
void call(AppState &state, const QString &operation, const QString &game, int level)
{
    if (operation == "go_home")
        state.go_home();
    else if (operation == "open_levels")
        state.open_levels(game);
    else if (operation == "open_intro")
        state.open_intro(game, level);
    else if (operation == "play")
        state.play(game, level);
    else if (operation == "open_results")
        state.open_results(game, {{"level", level}, {"score", 31}});
    else if (operation == "open_profile")
        state.open_profile();
    else if (operation == "open_stats")
        state.open_stats();
    else if (operation == "open_leaderboards")
        state.open_leaderboards(game);
    else if (operation == "open_settings")
        state.open_settings();
    else if (operation == "open_privacy")
        state.open_privacy();
    else
        QFAIL(qPrintable("no such operation in the test: " + operation));
}

} // namespace

class TestAppState : public QObject
{
    Q_OBJECT

private slots:
    // The column open lists the levels the gate lets through; log_type and log hold the message
    // the request must cause. Unknown games are critical messages, locked levels are warnings.
    void requests_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("open");
        QTest::addColumn<QString>("screen"); // empty: the request is dropped
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<int>("log_type");
        QTest::addColumn<QString>("log");

        const QList<int> first_only{1};
        // Marks rows that expect no message. Qt's message types start at 0, so -1 cannot be
        // mistaken for one.
        const int none = -1;
        const QVariantMap no_params;
        QTest::newRow("home") << "go_home" << "" << 0 << first_only << "home" << no_params << none << "";
        QTest::newRow("levels of a known game") << "open_levels" << "number_rush" << 0 << first_only
                                                << "levels" << QVariantMap{{"game_id", "number_rush"}} << none << "";
        QTest::newRow("levels of an unknown game") << "open_levels" << "chess" << 0 << first_only << "" << no_params
                                                   << int(QtCriticalMsg) << "Unknown game id: chess";
        QTest::newRow("intro of open level 1") << "open_intro" << "fast_tap" << 1 << first_only << "intro"
                                               << QVariantMap{{"game_id", "fast_tap"}, {"level", 1}} << none << "";
        QTest::newRow("intro of locked level 2") << "open_intro" << "fast_tap" << 2 << first_only << "" << no_params
                                                 << int(QtWarningMsg) << "Level 2 of fast_tap is locked.";
        // Level 0 is free play and needs no open level: the request passes although the gate's
        // list is empty.
        QTest::newRow("free play passes a gate that opens nothing")
            << "open_intro" << "reaction_test" << 0 << QList<int>{} << "intro"
            << QVariantMap{{"game_id", "reaction_test"}, {"level", 0}} << none << "";
        QTest::newRow("level 21 is asked of the gate and refused")
            << "open_intro" << "fast_tap" << 21 << first_only << "" << no_params << int(QtWarningMsg)
            << "Level 21 of fast_tap is locked.";
        // Only level 0 is exempt from the lock. A negative level is refused with the same message
        // as a locked one.
        QTest::newRow("level -1 is refused") << "play" << "fast_tap" << -1 << first_only << "" << no_params
                                             << int(QtWarningMsg) << "Level -1 of fast_tap is locked.";
        // Level 5 is locked here too, but the game id is checked first, so the message is about
        // the game.
        QTest::newRow("unknown game is reported before the level")
            << "open_intro" << "chess" << 5 << first_only << "" << no_params << int(QtCriticalMsg) << "Unknown game id: chess";
        QTest::newRow("play an open level") << "play" << "fast_tap" << 1 << first_only << "play"
                                            << QVariantMap{{"game_id", "fast_tap"}, {"level", 1}} << none << "";
        QTest::newRow("play a locked level") << "play" << "fast_tap" << 3 << first_only << "" << no_params
                                             << int(QtWarningMsg) << "Level 3 of fast_tap is locked.";
        QTest::newRow("play an empty game id") << "play" << "" << 0 << first_only << "" << no_params
                                               << int(QtCriticalMsg) << "Unknown game id: ";
        // Results are not put to the gate: level 4 passes with an empty list. The record arrives
        // unchanged, nested under "result" beside the game id.
        QTest::newRow("results carry the record")
            << "open_results" << "fast_tap" << 4 << QList<int>{} << "results"
            << QVariantMap{{"game_id", "fast_tap"}, {"result", QVariantMap{{"level", 4}, {"score", 31}}}} << none << "";
        QTest::newRow("results of an unknown game") << "open_results" << "stars" << 0 << first_only << "" << no_params
                                                    << int(QtCriticalMsg) << "Unknown game id: stars";
        // Leaderboards do not check the id. Both no game and "stars" go through, although "stars"
        // is refused for results.
        QTest::newRow("leaderboards without a game") << "open_leaderboards" << "" << 0 << first_only << "leaderboards"
                                                     << QVariantMap{{"game_id", ""}} << none << "";
        QTest::newRow("leaderboards take any id") << "open_leaderboards" << "stars" << 0 << first_only
                                                  << "leaderboards" << QVariantMap{{"game_id", "stars"}} << none << "";
        QTest::newRow("profile") << "open_profile" << "" << 0 << first_only << "profile" << no_params << none << "";
        // The test has already opened the stats screen once, so this row also shows that a request
        // for the current screen is announced again.
        QTest::newRow("stats") << "open_stats" << "" << 0 << first_only << "stats" << no_params << none << "";
        QTest::newRow("settings") << "open_settings" << "" << 0 << first_only << "settings" << no_params << none << "";
        QTest::newRow("privacy") << "open_privacy" << "" << 0 << first_only << "privacy" << no_params << none << "";
    }

    void requests()
    {
        QFETCH(QString, operation);
        QFETCH(QString, game);
        QFETCH(int, level);
        QFETCH(QList<int>, open);
        QFETCH(QString, screen);
        QFETCH(QVariantMap, params);
        QFETCH(int, log_type);
        QFETCH(QString, log);

        AppState state(open_levels(open));
        state.open_stats(); // so that a dropped request visibly leaves the previous screen
        // Created after open_stats(), so the spy counts only the request under test.
        QSignalSpy requested(&state, &AppState::screen_requested);
        // Set up before the call, since the message is logged during it. The row fails if the
        // message does not come.
        if (log_type >= 0)
            QTest::ignoreMessage(QtMsgType(log_type), qPrintable(log));

        call(state, operation, game, level);

        // A dropped request sends no signal and leaves the stats screen opened above; nothing
        // further can be compared.
        if (screen.isEmpty()) {
            QCOMPARE(requested.count(), 0);
            QCOMPARE(state.current_screen(), AppState::STATS);
            return;
        }
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.at(0).at(0).toString(), screen);
        // Compares the whole map, so a surplus parameter fails the row just as a missing one does.
        QCOMPARE(requested.at(0).at(1).toMap(), params);
        QCOMPARE(state.current_screen(), screen);
    }

    // A listener may read current_screen() in its handler and must find the new screen there. The
    // lambda runs while the signal is being sent, so seen keeps the value of that moment; if the
    // screen were set afterwards, it would still be the home screen.
    void current_screen_is_set_when_the_request_is_announced()
    {
        AppState state(open_levels({1}));
        QCOMPARE(state.current_screen(), AppState::HOME);
        QString seen;
        connect(&state, &AppState::screen_requested, this, [&] { seen = state.current_screen(); });
        state.open_levels("fast_tap");
        QCOMPARE(seen, AppState::LEVELS);
    }

    // The gate would open everything, so only the recorded questions matter: level 12 is asked
    // once with its game, and level 0, free play, is not asked at all. That leaves a single pair
    // in the list.
    void the_gate_is_asked_with_the_game_and_level()
    {
        QList<std::pair<QString, int>> asked;
        AppState state([&](const QString &game, int level) {
            asked.append({game, level});
            return true;
        });
        state.open_intro("number_rush", 12);
        state.play("fast_tap", 0);
        QCOMPARE(asked, (QList<std::pair<QString, int>>{{"number_rush", 12}}));
    }
};

// Starts the tests without a graphical application, which the app state does not need.
QTEST_GUILESS_MAIN(TestAppState)
#include "test_app_state.moc"
