/*
 * Exercises the leaderboards screen from the outside: a test builds a ScreenFixture from save text
 * and an optional script for the simulated games service, asks the app state to open a board, lets
 * the screen settle, and compares the texts, visibility and rows it finds. The online tests hold
 * back the service's answers and release them in a chosen order, running the event loop before
 * they look at the screen again. Load timeouts are reached through the fixture's advance_timers.
 * Functions ending in _data supply the rows with which Qt Test runs the function of the same name.
 */
#include "app/app_modules.h"
#include "screens/leaderboards/leaderboards_screen.h"
#include "screens/leaderboards/rank_medal.h"

#include "../support/screen_fixture.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using zk::LeaderboardsScreen;
using zk::SimulatedGamesSdk;

namespace {

// The star digits add up to 3 + 2 for Fast Tap, 3 for Reaction Test and 1 for Number Rush, which
// gives the 9 stars expected on the stars board. Number Rush has stars but no best score here, and
// the "no best" case depends on that gap.
const QByteArray BESTS = "[save]\nfast_tap_best=57\nreaction_best_ms=231\nfast_tap_stars=\"32\"\n"
                         "reaction_test_stars=\"3\"\nnumber_rush_stars=\"1\"\nfirst_launch_unix=1800000000\n";

// A part that cannot be found yields a text such as "<missing Note>", so the comparison fails with
// the part's name in its message instead of dereferencing null.
QString text_of(ScreenFixture &app, const char *part)
{
    QQuickItem *item = app.part(QString::fromLatin1(part));
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(part);
}

// False for a part that does not exist as well as for a hidden one, so a negated check passes in
// both cases. isVisible() also takes the parents into account: a part inside a hidden parent
// counts as not shown.
bool shown(ScreenFixture &app, const char *part)
{
    QQuickItem *item = app.part(QString::fromLatin1(part));
    return item && item->isVisible();
}

// The rows as "rank|name|score|mine".
QStringList rows_of(const LeaderboardsScreen &screen)
{
    QStringList out;
    // Flattening a row to one string lets QCOMPARE print a readable difference. The player's own
    // second place reads "2|Sim Player  (you)|88|me", and another player's row ends in a bare "|".
    for (const QVariant &value : screen.rows()) {
        const QVariantMap row = value.toMap();
        out << QStringLiteral("%1|%2|%3|%4")
                   .arg(row.value("rank").toInt())
                   .arg(row.value("name").toString(), row.value("score_text").toString())
                   .arg(row.value("is_me").toBool() ? "me" : "");
    }
    return out;
}

// A player already signed in, on boards that answer two entries, the player second.
SimulatedGamesSdk::Script signed_in_script()
{
    SimulatedGamesSdk::Script script;
    script.already_signed_in = true;
    script.player_name = QStringLiteral("Sim Player");
    // The tests expect the second entry to be marked as the player's own and the first never to
    // be, so keep the ids of the two entries different.
    script.any_top_scores = {{1, "Nova", "96", 96, "other-1"}, {2, "Sim Player", "88", 88, "sim-player"}};
    return script;
}

// The screen of `board` online over the simulated games service, each answer held back until the
// test lets it through.
struct HeldBoards : ScreenFixture
{
    explicit HeldBoards(const QString &board, const SimulatedGamesSdk::Script &script = signed_in_script())
        : ScreenFixture(Options{.save_text = BESTS, .games_script = script, .online_boards = true})
    {
        // Events pending from start-up run before holding begins, so the sign-in of an already
        // signed-in player is not among the held answers.
        QCoreApplication::processEvents();
        // Holding must be on before the board is opened, or the answers to the load could reach
        // the screen before the test has seen it loading.
        simulated_games()->answers().set_holding(true);
        app_state->open_leaderboards(board);
        settle();
    }
};

} // namespace

class TestLeaderboardsScreen : public QObject
{
    Q_OBJECT

private slots:
    // A game's board takes its game's accent; the stars board, no game's, is yellow.
    void board_accents_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("fast tap") << "fast_tap" << zk::UiTokens::CYAN;
        QTest::newRow("reaction test") << "reaction_test" << zk::UiTokens::GREEN;
        QTest::newRow("number rush") << "number_rush" << zk::UiTokens::ORANGE;
        QTest::newRow("stars") << "stars" << zk::UiTokens::YELLOW;
    }

    void board_accents()
    {
        QFETCH(QString, board);
        QFETCH(QColor, expected);
        // Asked of the class itself, so no fixture or screen has to be built for this check.
        QCOMPARE(LeaderboardsScreen::board_accent_of(board), expected);
    }

    // Offline: the status line, the sign-in button, one own row or none, and the note that says why.
    void local_rows_data()
    {
        QTest::addColumn<QByteArray>("save");
        QTest::addColumn<bool>("games_service");
        QTest::addColumn<bool>("signed_in");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("sign_in_button");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("my_best");

        const QString desktop = "Online leaderboards need Google Play Games on an Android phone. Here are your own bests.";
        const QString signed_out = "Sign in with Google Play Games to compete with players worldwide.";
        // An empty board request ends up on Fast Tap, hence the 57 taps from fast_tap_best.
        QTest::newRow("desktop with a best") << BESTS << false << false << "" << desktop << false
                                             << QStringList{"1|You  (you)|57 taps|me"} << LeaderboardsScreen::NOT_LIVE_NOTE
                                             << "Your best: 57 taps";
        QTest::newRow("phone signed out") << BESTS << true << false << "reaction_test" << signed_out << true
                                          << QStringList{"1|You  (you)|231 ms|me"} << LeaderboardsScreen::SIGN_IN_NOTE
                                          << "Your best: 231 ms";
        // local_rows leaves online_boards out of its options, so even a signed-in player gets a
        // local row here. The row then carries the player's name instead of "You".
        QTest::newRow("signed in, board without an id") << BESTS << true << true << "fast_tap"
                                                        << "Signed in as Sim Player" << false
                                                        << QStringList{"1|Sim Player  (you)|57 taps|me"}
                                                        << LeaderboardsScreen::NOT_ONLINE_NOTE << "Your best: 57 taps";
        QTest::newRow("no best") << BESTS << false << false << "number_rush" << desktop << false << QStringList{}
                                 << LeaderboardsScreen::NO_SCORE << "Your best: —";
        QTest::newRow("stars of all three games") << BESTS << false << false << "stars" << desktop << false
                                                  << QStringList{"1|You  (you)|9 stars|me"}
                                                  << LeaderboardsScreen::NOT_LIVE_NOTE << "Your best: 9 stars";
        // This save holds a single star and nothing else, because BESTS would bring the total to 9
        // and never reach the singular.
        QTest::newRow("one star takes the singular")
            << QByteArray("[save]\nnumber_rush_stars=\"1\"\nfirst_launch_unix=1800000000\n") << false << false << "stars"
            << desktop << false << QStringList{"1|You  (you)|1 star|me"} << LeaderboardsScreen::NOT_LIVE_NOTE
            << "Your best: 1 star";
        QTest::newRow("one tap takes the singular")
            << QByteArray("[save]\nfast_tap_best=1\nfirst_launch_unix=1800000000\n") << false << false << "fast_tap"
            << desktop << false << QStringList{"1|You  (you)|1 tap|me"} << LeaderboardsScreen::NOT_LIVE_NOTE
            << "Your best: 1 tap";
        // BESTS ends with a line break, so the appended nickname starts a line of its own within
        // the same section. The nickname wins over the service's name in the row, while the status
        // line keeps "Sim Player".
        QTest::newRow("nickname names the row") << BESTS + "nickname=\"Zed\"\n" << true << true << "fast_tap"
                                                << "Signed in as Sim Player" << false
                                                << QStringList{"1|Zed  (you)|57 taps|me"}
                                                << LeaderboardsScreen::NOT_ONLINE_NOTE << "Your best: 57 taps";
        QTest::newRow("unknown board request shows Fast Tap")
            << BESTS << false << false << "pinball" << desktop << false << QStringList{"1|You  (you)|57 taps|me"}
            << LeaderboardsScreen::NOT_LIVE_NOTE << "Your best: 57 taps";
    }

    void local_rows()
    {
        QFETCH(QByteArray, save);
        QFETCH(bool, games_service);
        QFETCH(bool, signed_in);
        QFETCH(QString, board);
        QFETCH(QString, status);
        QFETCH(bool, sign_in_button);
        QFETCH(QStringList, rows);
        QFETCH(QString, note);
        QFETCH(QString, my_best);

        ScreenFixture::Options options{.save_text = save};
        // Without a script the fixture keeps its default for the games service, which is the case
        // in which the desktop status line is expected. An unscripted run therefore differs from a
        // script with already_signed_in set to false, which gives the signed-out phone.
        if (games_service) {
            SimulatedGamesSdk::Script script;
            script.already_signed_in = signed_in;
            options.games_script = script;
        }
        ScreenFixture app(options);
        QCoreApplication::processEvents();
        app.app_state->open_leaderboards(board);
        app.settle();
        auto *screen = app.screen_as<LeaderboardsScreen>();
        QVERIFY(screen);
        QCOMPARE(text_of(app, "StatusText"), status);
        QCOMPARE(shown(app, "SignInButton"), sign_in_button);
        // Compared as a whole list, so an extra row fails just as a missing one does; the "no
        // best" case expects an empty list.
        QCOMPARE(rows_of(*screen), rows);
        QCOMPARE(text_of(app, "Note"), note);
        QVERIFY(shown(app, "Note"));
        QCOMPARE(text_of(app, "MyBest"), my_best);
        // The native button stays away in each of these local cases, including the signed-in one;
        // online_load checks that it appears for an online board.
        QVERIFY(!shown(app, "OpenNativeButton"));
    }

    // Online: "Loading…" then the rows; an empty answer says so and stays; no answer times out.
    void online_load()
    {
        // The braces matter: with round brackets, C++ would read this line as the declaration of a
        // function and no fixture would be built.
        HeldBoards app{QString()};
        auto *screen = app.screen_as<LeaderboardsScreen>();
        QVERIFY(screen);
        QCOMPARE(text_of(app, "Note"), LeaderboardsScreen::LOADING);
        QVERIFY(shown(app, "OpenNativeButton"));
        QVERIFY(screen->rows().isEmpty());

        app.simulated_games()->answers().release_all();
        QCoreApplication::processEvents();
        // The extra brackets keep the preprocessor from splitting the list at its comma into
        // further macro arguments.
        QCOMPARE(rows_of(*screen), (QStringList{"1|Nova|96|", "2|Sim Player  (you)|88|me"}));
        QVERIFY(!shown(app, "Note"));
        // Once the player's row is known, this line shows the online rank and score, 2 and 88, in
        // place of the saved best of 57 taps.
        QCOMPARE(text_of(app, "MyBest"), QStringLiteral("Your rank: #2 · 88"));
        // An answer arrived: the timeout changes nothing.
        app.advance_timers(LeaderboardsScreen::LOAD_TIMEOUT_MS);
        QVERIFY(!shown(app, "Note"));
        QCOMPARE(screen->rows().size(), 2);
    }

    // Signing in on the screen: the first list can arrive before the player is known, and the
    // player's own row is still marked once the player is.
    void own_row_is_marked_once_the_player_arrives()
    {
        SimulatedGamesSdk::Script script = signed_in_script();
        script.already_signed_in = false;
        ScreenFixture app(ScreenFixture::Options{.save_text = BESTS, .games_script = script, .online_boards = true});
        QCoreApplication::processEvents();
        app.app_state->open_leaderboards(QString());
        app.settle();
        auto *screen = app.screen_as<LeaderboardsScreen>();
        QVERIFY(screen);
        zk::ScriptedAnswers &answers = app.simulated_games()->answers();
        // Holding starts after the signed-out screen has settled and before the click, so the
        // sign-in answer is the first one held, at index 0.
        answers.set_holding(true);
        QVERIFY(app.click("SignInButton"));
        answers.release(0); // signed in: the board and the player are asked for
        QCoreApplication::processEvents();
        // The releases below go by position, so this count guards their meaning: if the screen
        // asks for more or less after sign-in, the test stops here instead of releasing the wrong
        // answer. Releasing index 0 moves the next answer to the front, so three such calls empty
        // these three places.
        QCOMPARE(answers.held_count(), 3);
        answers.release(0); // the top scores, before the player
        answers.release(0);
        QCoreApplication::processEvents();
        // The list is already shown, but the row of 88 carries neither "(you)" nor the mark, since
        // the player is still unknown.
        QCOMPARE(rows_of(*screen), (QStringList{"1|Nova|96|", "2|Sim Player|88|"}));
        answers.release(0); // the player
        QCoreApplication::processEvents();
        // Lets through whatever was asked for after the player arrived, so the final comparison
        // sees the settled state.
        answers.release_all();
        QCoreApplication::processEvents();
        QCOMPARE(rows_of(*screen), (QStringList{"1|Nova|96|", "2|Sim Player  (you)|88|me"}));
    }

    void online_empty_and_silent_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QString>("note_after_timeout");
        QTest::newRow("empty list") << true << LeaderboardsScreen::EMPTY_ONLINE;
        QTest::newRow("no answer at all") << false << LeaderboardsScreen::TIMED_OUT;
    }

    void online_empty_and_silent()
    {
        QFETCH(bool, answers);
        QFETCH(QString, note_after_timeout);
        SimulatedGamesSdk::Script script = signed_in_script();
        // The player stays signed in and the service still answers, but with no entries; that
        // separates an empty list from silence.
        script.any_top_scores.clear();
        HeldBoards app(QStringLiteral("stars"), script);
        if (answers) {
            app.simulated_games()->answers().release_all();
            QCoreApplication::processEvents();
        }
        // Stops one step short of the limit to pin the boundary: a silent load must still say it
        // is loading here, and the single step below must turn it into the timeout note. An
        // answered empty list shows the same note on both sides.
        app.advance_timers(LeaderboardsScreen::LOAD_TIMEOUT_MS - 1);
        QCOMPARE(text_of(app, "Note"), answers ? LeaderboardsScreen::EMPTY_ONLINE : LeaderboardsScreen::LOADING);
        app.advance_timers(1);
        QCOMPARE(text_of(app, "Note"), note_after_timeout);
        QVERIFY(shown(app, "Note"));
        QVERIFY(app.screen_as<LeaderboardsScreen>()->rows().isEmpty());
    }

    // Answers of an earlier board, or of a load the player left by signing out, change nothing.
    void stale_answers_change_nothing_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("board switched during the load") << "switch";
        QTest::newRow("signed out during the load") << "sign out";
    }

    void stale_answers_change_nothing()
    {
        QFETCH(QString, what);
        HeldBoards app{QString()};
        auto *screen = app.screen_as<LeaderboardsScreen>();
        QVERIFY(screen);
        // Counted before the switch, because the new board adds requests of its own behind these.
        // Releasing this many from the front delivers Fast Tap's answers and leaves those of
        // Reaction Test held.
        const int fast_tap_answers = app.simulated_games()->answers().held_count();
        QVERIFY(fast_tap_answers > 0);
        if (what == "switch") {
            QVERIFY(app.click("BoardTab_reaction_test"));
            QCOMPARE(screen->board(), QStringLiteral("reaction_test"));
            // Only Fast Tap's answers arrive, then its timeout.
            for (int i = 0; i < fast_tap_answers; ++i)
                app.simulated_games()->answers().release(0);
            QCoreApplication::processEvents();
            QVERIFY(screen->rows().isEmpty());
            QCOMPARE(text_of(app, "Note"), LeaderboardsScreen::LOADING);
            // 231 ms is Reaction Test's saved best; Fast Tap's late answers would have offered
            // rank 2 with 88 instead.
            QCOMPARE(text_of(app, "MyBest"), QStringLiteral("Your best: 231 ms"));
        } else {
            // The player signs out elsewhere: the screen shows the local row and keeps it.
            emit app.simulated_games()->authenticated(false);
            QCoreApplication::processEvents();
            // Without this check the later comparison could pass on two empty lists.
            QCOMPARE(rows_of(*screen).size(), 1);
            const QStringList local = rows_of(*screen);
            app.simulated_games()->answers().release_all();
            QCoreApplication::processEvents();
            app.advance_timers(LeaderboardsScreen::LOAD_TIMEOUT_MS);
            QCOMPARE(rows_of(*screen), local);
        }
    }

    void medals_data()
    {
        QTest::addColumn<int>("rank");
        QTest::addColumn<QColor>("disc");
        QTest::addColumn<QColor>("digits");
        QTest::newRow("gold") << 1 << QColor(0xFF, 0xD7, 0x00) << zk::UiTokens::TEXT_ON_ACCENT;
        QTest::newRow("silver") << 2 << QColor(0xC0, 0xC0, 0xC0) << zk::UiTokens::TEXT_ON_ACCENT;
        QTest::newRow("bronze") << 3 << QColor(0xCD, 0x7F, 0x32) << zk::UiTokens::TEXT_ON_ACCENT;
        // From rank 4 on there is no medal colour: the disc takes the surface colour and the
        // digits the normal text colour.
        QTest::newRow("fourth") << 4 << zk::UiTokens::SURFACE_HI << zk::UiTokens::TEXT;
        QTest::newRow("hundredth") << 100 << zk::UiTokens::SURFACE_HI << zk::UiTokens::TEXT;
    }

    // Drawn: the disc's colour at its edge, and digits of the right colour, smaller from rank 100.
    void medals()
    {
        QFETCH(int, rank);
        QFETCH(QColor, disc);
        QFETCH(QColor, digits);
        QImage image(56, 56, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the image is read back.
            QPainter painter(&image);
            zk::paint_rank_medal(painter, QRectF(0, 0, 56, 56), rank);
        }
        // This point lies on the centre column near the top, clear of the digits; the corner
        // checked next must stay transparent, which shows that the shape is not a filled square.
        QCOMPARE(image.pixelColor(28, 6), disc);
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        int digit_pixels = 0;
        // Both bounds start at the opposite side, so the first matching pixel sets them both.
        // Smoothed edge pixels differ from the exact colour and are not counted.
        int left = 56, right = 0;
        for (int y = 0; y < 56; ++y) {
            for (int x = 0; x < 56; ++x) {
                if (image.pixelColor(x, y) == digits) {
                    ++digit_pixels;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        // This has to come before the centring check: with no match the bounds stay at 56 and 0,
        // whose middle is exactly 28 and would pass as centred.
        QVERIFY(digit_pixels > 10);
        // Centred by its measured width.
        QVERIFY(std::abs((left + right) / 2.0 - 28.0) <= 2.5);
        QCOMPARE(zk::RankMedal::digit_color_for(rank), digits);
    }

    void back_and_tabs_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("screen");
        QTest::newRow("back gesture") << "" << "home";
        QTest::newRow("stats tab") << "Tab_stats" << "stats";
        QTest::newRow("home tab") << "Tab_home" << "home";
    }

    void back_and_tabs()
    {
        QFETCH(QString, action);
        QFETCH(QString, screen);
        ScreenFixture app;
        app.app_state->open_leaderboards(QString());
        app.settle();
        // The spy is attached after the board has been opened, so that request is not counted and
        // the one expected below belongs to the action.
        QSignalSpy requests(app.app_state, &zk::AppState::screen_requested);
        if (action.isEmpty()) {
            app.back();
        } else {
            QVERIFY(app.click(action));
        }
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).at(0).toString(), screen);
    }
};

QTEST_MAIN(TestLeaderboardsScreen)
#include "test_leaderboards_screen.moc"
