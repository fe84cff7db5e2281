/*
 * Tests the home screen against real save contents: the player summary, the headline numbers, the
 * game cards, the ways out and the note shown when saving is not possible. Most cases start the
 * whole app through `ScreenFixture` on a save text and read the QML parts by name. Navigation is
 * checked by spying on the app state's screen requests. Home reads the store only on entering the
 * tree, so save data has to be in place before the app starts, or home has to be opened again
 * afterwards.
 */
#include "app/app_modules.h"
#include "screens/home/home_screen.h"
#include "ui/avatar.h"
#include "ui/backdrop.h"

#include "../support/screen_fixture.h"
#include "core/save_key.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using zk::HomeScreen;

namespace {

// A part that is not there gives a text with its name in it, so the comparison fails and says what
// is missing instead of crashing on a null pointer.
QString text_of(ScreenFixture &app, const QString &name)
{
    QQuickItem *item = app.part(name);
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
}

QByteArray save_with(const QByteArray &lines)
{
    // `lines` are added to the [save] section, so they must be `key=value` lines, each with its
    // own line end.
    return "[save]\nfirst_launch_unix=1800000000\n" + lines;
}

} // namespace

class TestHomeScreen : public QObject
{
    Q_OBJECT

private slots:
    // A store that cannot write says so in one calm line, and says nothing while it can.
    void a_store_that_cannot_save_says_so()
    {
        ScreenFixture app;
        QQuickItem *note = app.part("SaveNote");
        QVERIFY(note);
        // Checked first while the store can still write, so that a note which is always visible
        // would not pass.
        QVERIFY(!note->isVisible());
        // A save path under a plain file cannot be written, whoever runs the test.
        QFile blocker(app.dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        // The file only has to exist. Being a plain file and not a folder, it can hold no save.cfg
        // beneath it.
        blocker.close();
        // The store finds the folder unusable as it loads and plays without saving from then on.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be opened"));
        app.save->use_path(app.dir.filePath("blocker/save.cfg"));
        // Changing the path does not update a screen that is already up; home has to be entered
        // again to read the new state.
        app.app_state->go_home();
        app.settle();
        // Looked up again because the earlier pointer belongs to the home screen that has just
        // been replaced.
        note = app.part("SaveNote");
        QVERIFY(note->isVisible());
        QCOMPARE(note->property("text").toString(), QStringLiteral("Progress can't be saved on this device right now"));
    }

    // A store that decided at start not to save (here: a file of a newer version, kept untouched)
    // says so on the first screen, before any round tries to write.
    void a_store_that_starts_without_saving_says_so_at_once()
    {
        // Has to come before the fixture is built, because the store loads its file and warns
        // during that construction.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("newer version"));
        ScreenFixture app(ScreenFixture::Options{.save_text = "[save]\nsave_version=99\nxp=5400\n"});
        // Separates the two halves of the rule: first that the store refuses to save, then that
        // the screen says so.
        QVERIFY(!app.save->is_saving());
        QQuickItem *note = app.part("SaveNote");
        QVERIFY(note);
        QVERIFY(note->isVisible());
    }

    void opens_on_home()
    {
        ScreenFixture app;
        QVERIFY(app.screen_as<HomeScreen>());
        // Parts are found by object name, so renaming one in QML breaks this list. The message
        // names the first one missing.
        for (const char *name : {"Title", "ProfileButton", "AvatarHolder", "PlayerName", "PlayerTitle", "XpBar",
                                 "XpLabel", "StarPill", "StarIcon", "StarCount", "SettingsButton", "TaglineIcon",
                                 "Cards", "DetailsButton", "StatsRow", "LeaderboardsButton", "TrophyIcon", "NavSlot",
                                 "StatValue0", "StatValue1", "StatValue2"})
            QVERIFY2(app.part(QString::fromLatin1(name)), name);
        QCOMPARE(text_of(app, "Title"), HomeScreen::title_markup());
        QVERIFY(HomeScreen::title_markup().contains(QStringLiteral("<font color=\"#ffe600\">ZORP</font>")));
        QVERIFY(HomeScreen::title_markup().contains(QStringLiteral("<font color=\"#ff2bd6\">KIX!</font>")));
    }

    void player_summary_data()
    {
        QTest::addColumn<QByteArray>("save");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("bar");
        QTest::addColumn<QString>("xp");
        QTest::addColumn<int>("avatar");

        QTest::newRow("fresh save") << QByteArray() << "Player" << "Level 1  •  Rookie" << 0.0 << "0 / 50 XP" << 0;
        // The bar measures progress within the level, while the label gives total XP and the start
        // of the next level. Level 2 runs from 50 to 200, so 125 XP is 75 of 150, or 50%.
        QTest::newRow("125 XP: level 2, half way to the start of level 3")
            << save_with("xp=125\nnickname=\"Ace\"\navatar=8\n") << "Ace" << "Level 2  •  Rookie" << 50.0
            << "125 / 200 XP" << 8;
        QTest::newRow("a nickname of spaces only is no nickname")
            << save_with("nickname=\"    \"\n") << "Player" << "Level 1  •  Rookie" << 0.0 << "0 / 50 XP" << 0;
        // The boundary belongs to the higher level: at exactly 200 the bar is back at 0, the next
        // goal is 450, and the title changes as well.
        QTest::newRow("level 3 begins at 200") << save_with("xp=200\n") << "Player" << "Level 3  •  Challenger" << 0.0
                                               << "200 / 450 XP" << 0;
    }

    void player_summary()
    {
        QFETCH(QByteArray, save);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(double, bar);
        QFETCH(QString, xp);
        QFETCH(int, avatar);
        ScreenFixture app(ScreenFixture::Options{.save_text = save});
        QCOMPARE(text_of(app, "PlayerName"), name);
        QCOMPARE(text_of(app, "PlayerTitle"), title);
        QCOMPARE(app.part("XpBar")->property("value").toDouble(), bar);
        // Pins the bar's scale, without which the expected value of 50 would not mean half full.
        QCOMPARE(app.part("XpBar")->property("to").toDouble(), 100.0);
        QCOMPARE(text_of(app, "XpLabel"), xp);
        auto *face = qobject_cast<zk::Avatar *>(app.part("Avatar"));
        QVERIFY(face);
        // The avatar number from the save is used as the index directly, with 0 when the save has
        // none.
        QCOMPARE(face->index(), avatar);
        QVERIFY(face->ring());
        QCOMPARE(face->width(), 88.0);
    }

    void headline_numbers_data()
    {
        QTest::addColumn<QByteArray>("save");
        QTest::addColumn<QString>("stars");
        QTest::addColumn<QString>("cleared");
        QTest::addColumn<QString>("rounds");

        QTest::newRow("fresh save") << QByteArray() << "0" << "0" << "0";
        // 3 + 2 + 1 on Fast Tap, 3 on Reaction Test; the 0-star levels are open but not cleared.
        QTest::newRow("stars over two games")
            << save_with("fast_tap_stars=\"32010\"\nfast_tap_unlocked=6\nreaction_test_stars=\"003\"\n"
                         "reaction_test_unlocked=4\ngames_played=11\n")
            << "9" << "4" << "11";
        // Twenty levels in each of three games: 20 * 3 + 20 * 1 + 20 * 2 = 120 stars and 60 levels
        // cleared. Rounds stay at 0 because they come from `games_played`, which this save leaves
        // out, and are not worked out from the stars.
        QTest::newRow("every level of every game")
            << save_with("fast_tap_stars=\"33333333333333333333\"\nreaction_test_stars=\"11111111111111111111\"\n"
                         "number_rush_stars=\"22222222222222222222\"\n")
            << "120" << "60" << "0";
    }

    // The star pill and the first tile show the same number; a level counts once however many
    // stars it holds.
    void headline_numbers()
    {
        QFETCH(QByteArray, save);
        QFETCH(QString, stars);
        QFETCH(QString, cleared);
        QFETCH(QString, rounds);
        ScreenFixture app(ScreenFixture::Options{.save_text = save});
        // The same expected value is used for the pill and the first tile, so the two cannot drift
        // apart unnoticed.
        QCOMPARE(text_of(app, "StarCount"), stars);
        QCOMPARE(text_of(app, "StatValue0"), stars);
        QCOMPARE(text_of(app, "StatValue1"), cleared);
        QCOMPARE(text_of(app, "StatValue2"), rounds);
    }

    void a_replayed_level_counts_once()
    {
        // The root is held back so that the results are recorded before home reads them; `start`
        // below brings it up.
        ScreenFixture app(ScreenFixture::Options{.start_root = false});
        // The arguments after the game are the level and its stars. Level 1 is played twice and
        // keeps the better 3 stars, and level 2 ends with 0 and does not count as cleared, so the
        // tiles show 1 level and 3 stars.
        app.progress->record_level_result(QStringLiteral("number_rush"), 1, 1);
        app.progress->record_level_result(QStringLiteral("number_rush"), 1, 3);
        app.progress->record_level_result(QStringLiteral("number_rush"), 2, 0);
        app.start();
        QCOMPARE(text_of(app, "StatValue1"), QStringLiteral("1"));
        QCOMPARE(text_of(app, "StarCount"), QStringLiteral("3"));
    }

    void cards_in_catalogue_order()
    {
        ScreenFixture app(ScreenFixture::Options{.save_text = save_with("fast_tap_best=37\n")});
        QQuickItem *cards = app.part("Cards");
        QVERIFY(cards);
        QStringList ids;
        // The container may hold other children besides the cards, so only names with the `Card_`
        // prefix are taken. Cutting off those five characters leaves the game's id, and the order
        // of the children is the order being tested.
        for (QQuickItem *child : cards->childItems()) {
            if (child->objectName().startsWith(QStringLiteral("Card_")))
                ids << child->objectName().mid(5);
        }
        QCOMPARE(ids, QStringList({"fast_tap", "reaction_test", "number_rush"}));
        const QString fast_best = find_item(app.part("Card_fast_tap"), QStringLiteral("BestLabel"))->property("text").toString();
        // Only the start of the text is checked, which leaves the wording of the score itself
        // open. The card without a saved best is compared in full below.
        QVERIFY2(fast_best.startsWith(QStringLiteral("Best: ")), qPrintable(fast_best));
        QCOMPARE(find_item(app.part("Card_number_rush"), QStringLiteral("BestLabel"))->property("text").toString(),
                 QStringLiteral("No classic best yet"));
    }

    // Each way out of home asks for its screen; the home tab does nothing but click.
    void ways_out_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariantMap>("params");
        const QVariantMap none;
        QTest::newRow("settings button") << "SettingsButton" << "settings" << none;
        QTest::newRow("profile button") << "ProfileButton" << "profile" << none;
        QTest::newRow("details button") << "DetailsButton" << "stats" << none;
        QTest::newRow("leaderboards button: default board") << "LeaderboardsButton" << "leaderboards"
                                                            << QVariantMap{{"game_id", QString()}};
        QTest::newRow("a card opens its level map") << "Card_reaction_test" << "levels"
                                                    << QVariantMap{{"game_id", "reaction_test"}};
        QTest::newRow("leaderboards tab: default board") << "Tab_leaderboards" << "leaderboards"
                                                         << QVariantMap{{"game_id", QString()}};
        QTest::newRow("stats tab") << "Tab_stats" << "stats" << none;
        QTest::newRow("profile tab") << "Tab_profile" << "profile" << none;
        // An empty screen name tells the test to expect no request at all.
        QTest::newRow("home tab: stays") << "Tab_home" << "" << none;
    }

    void ways_out()
    {
        QFETCH(QString, part);
        QFETCH(QString, screen);
        QFETCH(QVariantMap, params);
        ScreenFixture app;
        // Attached once the app is up, so the request that opened home is not counted.
        QSignalSpy requested(app.app_state, &zk::AppState::screen_requested);
        // Throws away whatever was recorded during startup, so the next `take` returns only the
        // sound of this click.
        app.sounds.take();
        QVERIFY2(app.click(part), qPrintable(part));
        QCOMPARE(app.sounds.take(), QStringList{QStringLiteral("click")});
        // The sound has already been checked by now, so the home tab still has to click even
        // though it leads nowhere.
        if (screen.isEmpty()) {
            QCOMPARE(requested.count(), 0);
            return;
        }
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.first().at(0).toString(), screen);
        QCOMPARE(requested.first().at(1).toMap(), params);
    }

    // The root lays one backdrop behind whatever screen it hosts, filling the whole view.
    void backdrop_behind_every_screen_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("portrait") << QSize(540, 960);
        QTest::newRow("landscape") << QSize(1600, 900);
    }

    void backdrop_behind_every_screen()
    {
        QFETCH(QSize, window);
        ScreenFixture app(ScreenFixture::Options{.size = window});
        auto *backdrop = qobject_cast<zk::Backdrop *>(app.root->findChild<QQuickItem *>(QStringLiteral("Backdrop")));
        QVERIFY(backdrop);
        QCOMPARE(backdrop->parentItem(), app.root);
        QCOMPARE(backdrop->size(), app.root->size());
        const QList<QQuickItem *> layers = app.root->childItems();
        // Siblings are painted in child order when their z values are equal, so an earlier place
        // in the list puts the backdrop behind the area that holds the screens.
        QVERIFY(layers.indexOf(backdrop) < layers.indexOf(app.part(QStringLiteral("SafeArea"))));
        // Moves away from home to show that the backdrop belongs to the root and outlives a change
        // of screen.
        app.app_state->open_settings();
        app.settle();
        // Without this check, a switch that never happened would leave the last line testing home
        // a second time.
        QVERIFY(app.screen() && !qobject_cast<HomeScreen *>(app.screen()));
        QVERIFY(backdrop->isVisible());
    }

    void back_quits()
    {
        ScreenFixture app;
        // The root only signals that it wants to quit, so the test can count the request and carry
        // on.
        QSignalSpy quit(app.root, &zk::MainScreen::quit_requested);
        app.back();
        QCOMPARE(quit.count(), 1);
        // Home stays in place after the request; the back step does not take the screen down.
        QVERIFY(app.screen_as<HomeScreen>());
    }

    // The screen reads the store once, when it enters the tree; later changes wait for the next visit.
    void reads_once_on_entering()
    {
        ScreenFixture app;
        // Written behind the back of a screen that is already showing, so its label must keep the
        // old text.
        app.save->set_value(zk::save_key::XP, 125);
        QCOMPARE(text_of(app, "XpLabel"), QStringLiteral("0 / 50 XP"));
        // Going home while already there still has to enter the screen anew, or the new XP would
        // not appear.
        app.app_state->go_home();
        app.settle();
        QCOMPARE(text_of(app, "XpLabel"), QStringLiteral("125 / 200 XP"));
    }
};

QTEST_MAIN(TestHomeScreen)
#include "test_home_screen.moc"
