#include "app/composition_root.h"
#include "core/ini_document.h"
#include "screens/main/main_screen.h"
#include "screens/play/play_screen.h"
#include "services/app_state.h"
#include "services/save_manager.h"

#include "../support/app_fixture.h"
#include "../support/item_search.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPointingDevice>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest/quicktest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(ZorpKix_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_UiPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_GamesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_ScreensPlugin)

using zk::MainScreen;
using zk::PlayScreen;

namespace {

// The whole app as main builds it, in an offscreen window of a phone's shape. The test acts only
// through the window: mouse clicks on the parts a player sees, touches on the board, the Escape key
// as the back gesture, and the animation clock stepped frame by frame. The round clock follows the
// same steps, so a round of ten seconds takes no ten seconds.
struct App : AppFixture
{
    App()
        : AppFixture({1080, 1920})
    {
        QObject::connect(&services->app_state(), &zk::AppState::screen_requested, &window, [this] {
            // The harness owns the round's clock and its frames: the screen's own frame clock
            // stays still and each stepped frame is handed to the screen as the clock would.
            if (auto *play = qobject_cast<PlayScreen *>(root->current())) {
                play->set_time_source([this] { return now; });
                if (QObject *clock = play->findChild<QObject *>(QStringLiteral("Frames")))
                    clock->setProperty("paused", true);
            }
        });
        QObject::connect(root, &MainScreen::quit_requested, &window, [this] { quit = true; });
        frames(0.3);
    }

    QString screen() const { return services->app_state().current_screen(); }

    QQuickItem *part(const QString &name) const { return find_item(root->current(), name); }
    QString text(const QString &name) const
    {
        QQuickItem *item = part(name);
        return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(name);
    }

    void polish()
    {
        if (QQuickTest::qIsPolishScheduled(&window))
            QQuickTest::qWaitForPolish(&window);
    }

    QPoint centre(const QString &name)
    {
        polish();
        QQuickItem *item = part(name);
        return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint() : QPoint(-1, -1);
    }

    // A click as the mouse makes it, once the part takes clicks (the results screen holds its
    // buttons back for a moment on a real timer); false when it never does.
    bool click(const QString &name)
    {
        const auto ready = [&] {
            QQuickItem *item = part(name);
            return item && item->isVisible() && item->isEnabled();
        };
        if (!ready() && !QTest::qWaitFor(ready, 3000))
            return false;
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre(name));
        frames(0.2);
        return true;
    }

    void back()
    {
        QTest::keyClick(&window, Qt::Key_Escape);
        frames(0.2);
    }

    void type(const QString &text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    void frames(double seconds)
    {
        const int count = std::max(1, int(std::lround(seconds * 60)));
        for (int i = 0; i < count; ++i) {
            now += 16'667;
            driver.step(17);
            if (auto *play = qobject_cast<PlayScreen *>(root->current()))
                play->process(1.0 / 60);
            QCoreApplication::processEvents();
        }
    }

    // A Fast Tap round: the count-in, then a tap on the target every `every` seconds until the
    // round ends, then the end hold.
    void play_fast_tap(double every)
    {
        frames(3.1);
        for (int i = 0; i < 200 && screen() == QLatin1String("play"); ++i) {
            if (QQuickItem *target = part(QStringLiteral("Target")))
                touch(target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
            frames(every);
        }
        frames(1.0);
    }

    qint64 now = 10'000'000;
    bool quit = false;
};

} // namespace

// A new player's first session, screen by screen, and what the save file holds afterwards.
class TestTour : public QObject
{
    Q_OBJECT

private slots:
    void a_new_players_first_session()
    {
        App app;
        QCOMPARE(app.screen(), QStringLiteral("home"));
        QCOMPARE(app.text("PlayerName"), QStringLiteral("Player"));

        // Home -> the Fast Tap ladder -> level 1 -> its intro.
        QVERIFY(app.click("Card_fast_tap"));
        QCOMPARE(app.screen(), QStringLiteral("levels"));
        QVERIFY(app.click("Level1"));
        QCOMPARE(app.screen(), QStringLiteral("intro"));
        QVERIFY(app.click("StartButton"));
        QCOMPARE(app.screen(), QStringLiteral("play"));

        // A level round, tapped fast enough for stars, ends on its results.
        app.play_fast_tap(0.12);
        QCOMPARE(app.screen(), QStringLiteral("results"));
        app.frames(3.0);
        const int score = app.text("Value").toInt();
        QVERIFY2(score > 40, qPrintable(app.text("Value")));

        // Share puts the challenge on the clipboard.
        QGuiApplication::clipboard()->clear();
        QVERIFY(app.click("ShareButton"));
        for (int i = 0; i < 100 && QGuiApplication::clipboard()->text().isEmpty(); ++i) {
            QTest::qWait(20);
            app.frames(0.05);
        }
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Fast Tap")));

        // "Next Level" opens level 2's intro; back twice reaches the ladder, then home.
        QCOMPARE(app.text("PrimaryButton"), QStringLiteral("Next Level"));
        QVERIFY(app.click("PrimaryButton"));
        QCOMPARE(app.screen(), QStringLiteral("intro"));
        app.back();
        QCOMPARE(app.screen(), QStringLiteral("levels"));
        QVERIFY(app.part("Level2")->isEnabled());
        app.back();
        QCOMPARE(app.screen(), QStringLiteral("home"));

        // A classic round from the ladder's classic button, then "Play Again".
        QVERIFY(app.click("Card_fast_tap"));
        QVERIFY(app.click("ClassicButton"));
        QVERIFY(app.click("StartButton"));
        app.play_fast_tap(0.2);
        QCOMPARE(app.screen(), QStringLiteral("results"));
        app.frames(2.0);
        QCOMPARE(app.text("PrimaryButton"), QStringLiteral("Play Again"));
        QVERIFY(app.click("PrimaryButton"));
        QCOMPARE(app.screen(), QStringLiteral("play"));
        app.play_fast_tap(0.3);
        QCOMPARE(app.screen(), QStringLiteral("results"));
        app.frames(2.0);
        QVERIFY(app.click("HomeButton"));
        QCOMPARE(app.screen(), QStringLiteral("home"));

        // Profile: another avatar and a nickname typed on the keyboard.
        QVERIFY(app.click("Tab_profile"));
        QCOMPARE(app.screen(), QStringLiteral("profile"));
        QVERIFY(app.click("ChangeAvatarButton"));
        QVERIFY(app.click("AvatarButton5"));
        QVERIFY(app.click("Nickname"));
        app.type(QStringLiteral("Zed"));
        QTest::keyClick(&app.window, Qt::Key_Return);
        app.frames(0.2);

        // Stats, then every leaderboard.
        QVERIFY(app.click("Tab_stats"));
        QCOMPARE(app.screen(), QStringLiteral("stats"));
        QVERIFY(app.click("Tab_leaderboards"));
        QCOMPARE(app.screen(), QStringLiteral("leaderboards"));
        for (const char *board : {"BoardTab_reaction_test", "BoardTab_number_rush", "BoardTab_stars", "BoardTab_fast_tap"})
            QVERIFY2(app.click(QString::fromLatin1(board)), board);
        QVERIFY(app.text("MyBest").startsWith(QStringLiteral("Your best: ")));
        QVERIFY(app.click("Tab_home"));
        QCOMPARE(app.text("PlayerName"), QStringLiteral("Zed"));

        // Settings: sound off and on again, the policy, and back gestures all the way out.
        QVERIFY(app.click("SettingsButton"));
        QCOMPARE(app.screen(), QStringLiteral("settings"));
        QVERIFY(app.click("SoundToggle"));
        QCOMPARE(app.saved("sound_enabled").toBool(), false);
        QVERIFY(app.click("SoundToggle"));
        QCOMPARE(app.saved("sound_enabled").toBool(), true);
        QVERIFY(app.click("PrivacyButton"));
        QCOMPARE(app.screen(), QStringLiteral("privacy"));
        QVERIFY(app.text("Heading").contains(QStringLiteral("Privacy")));
        app.back();
        QCOMPARE(app.screen(), QStringLiteral("settings"));
        app.back();
        QCOMPARE(app.screen(), QStringLiteral("home"));
        app.back();
        QVERIFY(app.quit);

        // What the save file on disk holds after the session.
        QCOMPARE(app.saved("games_played").toInt(), 3);
        QCOMPARE(app.saved("fast_tap_rounds").toInt(), 3);
        QVERIFY(app.saved("fast_tap_best").toInt() > 0);
        QVERIFY(app.saved("fast_tap_stars").toString().startsWith(QLatin1Char('3'))
                || app.saved("fast_tap_stars").toString().left(1).toInt() >= 1);
        QVERIFY(app.saved("fast_tap_unlocked").toInt() >= 2);
        QVERIFY(app.saved("xp").toInt() > 0);
        QVERIFY(app.saved("badges").toString().contains(QStringLiteral("first_round")));
        QCOMPARE(app.saved("nickname").toString(), QStringLiteral("Zed"));
        QCOMPARE(app.saved("avatar").toInt(), 5);
        QCOMPARE(app.saved("shares").toInt(), 1);
    }
};

QTEST_MAIN(TestTour)
#include "test_tour.moc"
