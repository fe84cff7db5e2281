// A new player's first session through the app's window, screen by screen: every game's ladder
// and classic play, sharing, the profile, stats, every leaderboard, settings and the policy, once
// on a desktop and once with the phone's services simulated; then the save file on disk.
#include "app/app_modules.h"
#include "platform/simulated_ad_sdk.h"
#include "services/ads.h"

#include "../support/app_fixture.h"
#include "../support/round_driver.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

#include <functional>

namespace {

// The player, and the phone's services as far as the session needs them.
struct Tour
{
    explicit Tour(bool simulated)
        : app(AppFixture::Options{{540, 960}, simulated, {}, {}})
    {
    }

    zk::SimulatedAdSdk *ad_sdk() const { return dynamic_cast<zk::SimulatedAdSdk *>(&app.services->ad_sdk()); }

    // Interstitials the ad network was asked to show so far.
    int interstitials() const
    {
        const zk::SimulatedAdSdk *sdk = ad_sdk();
        return sdk ? int(sdk->calls().count(QStringLiteral("show_ad"))) - rewarded_shown : 0;
    }

    // Home -> a game's ladder -> a level (0: classic free play) -> its intro -> its round.
    bool start_round(const QString &game, int level)
    {
        if (app.screen() != zk::AppState::HOME && !app.tap(QStringLiteral("Tab_home")))
            return false;
        if (!app.tap(QStringLiteral("Card_") + game) || app.screen() != zk::AppState::LEVELS)
            return false;
        return start_from_levels(level);
    }
    bool start_from_levels(int level)
    {
        if (!app.tap(level == 0 ? QStringLiteral("ClassicButton") : QStringLiteral("Level%1").arg(level)))
            return false;
        return app.screen() == zk::AppState::INTRO && app.tap(QStringLiteral("StartButton"))
               && app.screen() == zk::AppState::PLAY;
    }

    // A way out of the results screen; every way out may first show a paced interstitial, which
    // the player closes.
    bool leave_results(const QString &button)
    {
        if (!app.tap(button))
            return false;
        if (app.screen() == zk::AppState::RESULTS && !close_ad(QStringLiteral("Ad (simulated)")))
            return false;
        return app.screen() != zk::AppState::RESULTS;
    }

    // The stand-in of an ad, as the player sees it, closed by a touch; then the screen it led to.
    bool close_ad(const QString &title)
    {
        if (!app.shows(QStringLiteral("CloseAdButton")) || app.text(QStringLiteral("StandInTitle")) != title) {
            qWarning().noquote() << "no" << title << "on" << app.screen();
            return false;
        }
        if (!app.tap(QStringLiteral("CloseAdButton")))
            return false;
        // The network reports the close a moment later, as a phone's would; an interstitial's
        // destination opens then, a rewarded ad's screen stays.
        static_cast<void>(app.frames_until([this] { return app.screen() != zk::AppState::RESULTS; }, 0.3));
        app.settle();
        return !app.shows(QStringLiteral("StandIn"));
    }

    // The scores a player reads off the results screen.
    int value() const { return app.text(QStringLiteral("Value")).toInt(); }

    AppFixture app;
    RoundDriver rounds{app};
    int rewarded_shown = 0;
};

} // namespace

class TestTour : public QObject
{
    Q_OBJECT

private slots:
    void a_new_players_first_session_data()
    {
        QTest::addColumn<bool>("simulated");
        QTest::newRow("desktop") << false;
        QTest::newRow("simulated phone services") << true;
    }

    void a_new_players_first_session()
    {
        QFETCH(bool, simulated);
        QElapsedTimer took;
        took.start();
        Tour t(simulated);
        AppFixture &app = t.app;
        QCOMPARE(app.screen(), QStringLiteral("home"));
        QCOMPARE(app.text("PlayerName"), QStringLiteral("Player"));

        if (simulated) {
            // The grace period (cut short by the stand-ins) runs on the app's timers; then the
            // consent form shows, the player consents, and the ad network starts and loads its ads.
            app.seconds(3.1);
            QVERIFY(app.frames_until([&] { return app.shows("ConsentButton"); }));
            QCOMPARE(app.text("StandInTitle"), QStringLiteral("Consent form (simulated)"));
            QCOMPARE(app.text("ConsentButton"), QStringLiteral("Consent"));
            QVERIFY(app.shows("RefuseButton"));
            QVERIFY(app.tap("ConsentButton"));
            QVERIFY(!app.shows("StandIn"));
            QVERIFY(app.frames_until([&] { return app.services->ads().is_rewarded_ready(); }));
            QVERIFY(app.services->ads().is_active());
        }

        // --- Fast Tap: level 1, sharing, the next level's intro ---
        QVERIFY(t.start_round("fast_tap", 1));
        QCOMPARE(app.text("Title"), QStringLiteral("Fast Tap \u00B7 Level 1"));
        QVERIFY(t.rounds.fast_tap_round(200, 7));
        QCOMPARE(app.text("Heading"), QStringLiteral("Level 1 passed!"));
        const int level_taps = t.value();
        QVERIFY2(level_taps >= 60, qPrintable(app.text("Value")));
        QCOMPARE(app.text("NewBest"), QStringLiteral("LEVEL 2 UNLOCKED!"));

        QGuiApplication::clipboard()->clear();
        QVERIFY(app.tap("ShareButton"));
        // The card is drawn off the user-interface thread, in real time.
        QVERIFY(QTest::qWaitFor([&] {
            t.app.frames(1);
            return t.app.part("ShareButton")->isEnabled();
        }, 5000));
        if (!simulated) {
            QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Fast Tap")));
            QVERIFY(app.text("ShareStatus").startsWith(QStringLiteral("Challenge copied!")));
        }

        QCOMPARE(app.text("PrimaryButton"), QStringLiteral("Next Level"));
        QVERIFY(t.leave_results("PrimaryButton"));
        QCOMPARE(app.screen(), QStringLiteral("intro"));
        QCOMPARE(app.text("LevelLabel"), QStringLiteral("Level 2 of 20"));
        app.back();
        QCOMPARE(app.screen(), QStringLiteral("levels"));
        QVERIFY(app.part("Level2")->isEnabled());
        app.back();
        QCOMPARE(app.screen(), QStringLiteral("home"));

        // --- Fast Tap: classic, then "Play Again" ---
        QVERIFY(t.start_round("fast_tap", 0));
        QVERIFY(t.rounds.fast_tap_round(200, 12));
        const int first_classic = t.value();
        QCOMPARE(app.text("BestLine"), QStringLiteral("Your first record!"));
        QCOMPARE(app.text("PrimaryButton"), QStringLiteral("Play Again"));
        QVERIFY(t.leave_results("PrimaryButton"));
        QCOMPARE(app.screen(), QStringLiteral("play"));
        QCOMPARE(t.interstitials(), 0);
        QVERIFY(t.rounds.fast_tap_round(200, 18));
        const int second_classic = t.value();
        QVERIFY(second_classic < first_classic);
        QCOMPARE(app.text("BestLine"), QStringLiteral("Your best: %1 taps").arg(first_classic));

        // Leaving the third round's results: with ads on, the first interstitial of the run,
        // and home only once it has closed.
        QVERIFY(app.tap("HomeButton"));
        if (simulated) {
            QCOMPARE(app.screen(), QStringLiteral("results"));
            QCOMPARE(t.interstitials(), 1);
            QVERIFY(t.close_ad(QStringLiteral("Ad (simulated)")));
        }
        QCOMPARE(app.screen(), QStringLiteral("home"));

        // --- Reaction Test: level 1 failed, passed; classic ---
        QVERIFY(t.start_round("reaction_test", 1));
        QVERIFY(t.rounds.reaction_round({450}));
        QCOMPARE(app.text("Heading"), QStringLiteral("Not this time!"));
        QCOMPARE(t.value(), 450);
        QCOMPARE(app.text("BestLine"), QStringLiteral("So close! 50 ms faster to pass Level 1."));
        if (simulated) {
            // The rewarded ad opens level 2 for the failed level.
            QCOMPARE(app.text("UnlockButton"), QStringLiteral("Watch an ad to unlock Level 2"));
            QVERIFY(app.tap("UnlockButton"));
            ++t.rewarded_shown;
            QCOMPARE(app.text("StandInBody"), QStringLiteral("Watching this ad to the end earns its reward."));
            QVERIFY(t.close_ad(QStringLiteral("Rewarded ad (simulated)")));
            QVERIFY(app.frames_until([&] { return app.text("NewBest") == QStringLiteral("LEVEL 2 UNLOCKED!"); }, 2.0));
            app.settle();
            QVERIFY(!app.shows("UnlockButton"));
            QCOMPARE(app.text("PrimaryButton"), QStringLiteral("Next Level"));
            QCOMPARE(app.saved("reaction_test_unlocked").toInt(), 2);
        } else {
            QVERIFY(!app.shows("UnlockButton"));
            QCOMPARE(app.text("PrimaryButton"), QStringLiteral("Try Again"));
            QCOMPARE(app.saved("reaction_test_unlocked").toInt(), 1);
        }
        // On the ladder level 2 is open only where the ad opened it; level 1 again.
        QVERIFY(t.leave_results("LevelsButton"));
        QCOMPARE(app.screen(), QStringLiteral("levels"));
        QCOMPARE(app.part("Level2")->isEnabled(), simulated);
        QVERIFY(t.start_from_levels(1));
        QVERIFY(t.rounds.reaction_round({250}));
        QCOMPARE(app.text("Heading"), QStringLiteral("Level 1 passed!"));
        QCOMPARE(t.value(), 250);
        QCOMPARE(app.part("Stars")->property("total").toInt(), 3);
        QVERIFY(app.frames_until([&] { return t.app.part("Stars")->property("filled").toInt() == 2; }, 2.0));
        app.seconds(1.0);
        QCOMPARE(app.part("Stars")->property("filled").toInt(), 2);
        QVERIFY(t.leave_results("LevelsButton"));
        QCOMPARE(app.screen(), QStringLiteral("levels"));
        QVERIFY(t.start_from_levels(0));
        QVERIFY(t.rounds.reaction_round({300}));
        QCOMPARE(t.value(), 300);
        QCOMPARE(app.text("BestLine"), QStringLiteral("Your first record!"));
        QVERIFY(t.leave_results("HomeButton"));

        // --- Number Rush: level 1 (1 to 12), classic (1 to 20) ---
        QVERIFY(t.start_round("number_rush", 1));
        QVERIFY(t.rounds.rush_round(15));
        QCOMPARE(app.text("Heading"), QStringLiteral("Level 1 passed!"));
        // 11 gaps of a quarter second: 55 points off.
        QCOMPARE(t.value(), 945);
        QVERIFY(t.leave_results("LevelsButton"));
        QVERIFY(t.start_from_levels(0));
        QVERIFY(t.rounds.rush_round(30));
        // 19 gaps of half a second: 190 points off.
        QCOMPARE(t.value(), 810);
        QVERIFY(t.leave_results("HomeButton"));
        QCOMPARE(app.text("StarCount"), QStringLiteral("8"));

        // --- Profile: another avatar and a nickname typed on the keyboard ---
        QVERIFY(app.tap("Tab_profile"));
        QCOMPARE(app.screen(), QStringLiteral("profile"));
        QVERIFY(app.tap("ChangeAvatarButton"));
        QVERIFY(app.tap("AvatarButton5"));
        QVERIFY(app.click("Nickname"));
        app.type(QStringLiteral("Zed"));
        QTest::keyClick(&app.window, Qt::Key_Return);
        app.settle();

        // --- Stats, then every leaderboard ---
        QVERIFY(app.tap("Tab_stats"));
        QCOMPARE(app.screen(), QStringLiteral("stats"));
        QVERIFY(app.tap("Tab_leaderboards"));
        QCOMPARE(app.screen(), QStringLiteral("leaderboards"));
        struct Board
        {
            const char *tab;
            QString title;
            QString my_best;
        };
        const QList<Board> boards{
            {"BoardTab_reaction_test", QStringLiteral("Reaction Test"), QStringLiteral("Your best: 300 ms")},
            {"BoardTab_number_rush", QStringLiteral("Number Rush"), QStringLiteral("Your best: 810 pts")},
            {"BoardTab_stars", QStringLiteral("Total Stars"), QStringLiteral("Your best: 8 stars")},
            {"BoardTab_fast_tap", QStringLiteral("Fast Tap"), QStringLiteral("Your best: %1 taps").arg(first_classic)},
        };
        for (const Board &board : boards) {
            QVERIFY2(app.tap(QString::fromLatin1(board.tab)), board.tab);
            QCOMPARE(app.text("BoardTitle"), board.title);
            if (simulated) {
                // Signed in at start; the online top entries arrive a moment later.
                QCOMPARE(app.text("StatusText"), QStringLiteral("Signed in as Sim Player"));
                QVERIFY2(app.frames_until([&] { return app.text("Note") != QStringLiteral("Loading\u2026"); }), board.tab);
                app.settle();
                QVERIFY(!app.shows("Note"));
                // The stand-in's six players, the first of them on top.
                QCOMPARE(app.text("Name"), QStringLiteral("Nova"));
                QVERIFY(app.text("MyBest").startsWith(QStringLiteral("Your rank: #4")));
                QVERIFY(app.shows("OpenNativeButton"));
            } else {
                QCOMPARE(app.text("StatusText"),
                         QStringLiteral("Online leaderboards need Google Play Games on an Android phone. Here are your own bests."));
                QCOMPARE(app.text("MyBest"), board.my_best);
                QCOMPARE(app.text("Note"), QStringLiteral("Leaderboards go live with the Google Play release."));
                QCOMPARE(app.text("Name"), QStringLiteral("Zed  (you)"));
            }
        }
        QVERIFY(app.tap("Tab_home"));
        QCOMPARE(app.text("PlayerName"), QStringLiteral("Zed"));

        // --- Settings: sound off and on again, the policy, and back gestures all the way out ---
        QVERIFY(app.tap("SettingsButton"));
        QCOMPARE(app.screen(), QStringLiteral("settings"));
        QVERIFY(app.tap("SoundToggle"));
        QCOMPARE(app.saved("sound_enabled").toBool(), false);
        QVERIFY(app.tap("SoundToggle"));
        QCOMPARE(app.saved("sound_enabled").toBool(), true);
        QVERIFY(app.tap("PrivacyButton"));
        QCOMPARE(app.screen(), QStringLiteral("privacy"));
        QVERIFY(app.text("Heading").contains(QStringLiteral("Privacy")));
        app.back();
        QCOMPARE(app.screen(), QStringLiteral("settings"));
        app.back();
        QCOMPARE(app.screen(), QStringLiteral("home"));
        app.back();
        QVERIFY(app.quit);
        QCOMPARE(t.interstitials(), simulated ? 1 : 0);

        // --- What the save file on disk holds after the session ---
        using Check = std::function<bool(const QVariant &)>;
        const auto is = [](QVariant expected) { return Check([expected](const QVariant &v) { return v == expected; }); };
        const auto has_badges = [](QStringList ids) {
            return Check([ids](const QVariant &v) {
                const QStringList held = v.toString().split(QLatin1Char(','));
                return std::all_of(ids.cbegin(), ids.cend(), [&](const QString &id) { return held.contains(id); });
            });
        };
        const QList<std::pair<const char *, Check>> expected{
            {"games_played", is(8)},
            {"fast_tap_rounds", is(3)},
            {"reaction_test_rounds", is(3)},
            {"number_rush_rounds", is(2)},
            {"fast_tap_best", is(first_classic)},
            {"reaction_best_ms", is(300)},
            {"number_rush_best_score", is(810)},
            {"number_rush_best_time_ms", is(9500)},
            {"number_rush_best_mistakes", is(0)},
            {"fast_tap_stars", is(QStringLiteral("3"))},
            {"reaction_test_stars", is(QStringLiteral("2"))},
            {"number_rush_stars", is(QStringLiteral("3"))},
            {"fast_tap_unlocked", is(2)},
            {"reaction_test_unlocked", is(2)},
            {"number_rush_unlocked", is(2)},
            {"xp", Check([](const QVariant &v) { return v.toInt() >= 8 * 10; })},
            {"badges", has_badges({"first_round", "all_games", "first_star", "three_stars", "sharer"})},
            {"shares", is(1)},
            {"nickname", is(QStringLiteral("Zed"))},
            {"avatar", is(5)},
            {"sound_enabled", is(true)},
            {"vibration_enabled", is(true)},
            {"first_launch_unix", Check([](const QVariant &v) { return v.toLongLong() > 1'700'000'000; })},
        };
        for (const auto &[key, check] : expected)
            QVERIFY2(check(app.saved(QString::fromLatin1(key))),
                     qPrintable(QStringLiteral("%1 = %2").arg(key, app.saved(QString::fromLatin1(key)).toString())));
        qInfo("session took %lld ms", took.elapsed());
    }
};

QTEST_MAIN(TestTour)
#include "test_tour.moc"
