#include "core/ini_document.h"
#include "games/fast_tap/fast_tap_board.h"
#include "games/fast_tap/tap_target.h"
#include "screens/intro/game_intro_screen.h"
#include "screens/levels/level_map_screen.h"
#include "screens/play/play_screen.h"
#include "services/save_manager.h"

#include "../support/item_search.h"
#include "../support/screen_fixture.h"

#include <QPointingDevice>
#include <QQmlProperty>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

Q_IMPORT_QML_PLUGIN(ZorpKix_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_UiPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_GamesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_ScreensPlugin)

using zk::PlayScreen;

namespace {

// The app from a fresh save, played only by touches on what the screens show.
struct Player
{
    Player() { app.settle(); }

    QString screen() const { return app.app_state->current_screen(); }

    QQuickItem *part(const QString &name) const { return find_item(app.screen(), name); }

    void touch(QPoint at)
    {
        QTest::touchEvent(&app.window, finger.get()).press(0, at, &app.window).commit();
        QTest::touchEvent(&app.window, finger.get()).release(0, at, &app.window).commit();
        QCoreApplication::processEvents();
    }

    // A tap on a part of the screen on display, then the fade-in of whatever it opened.
    bool tap(const QString &name)
    {
        QQuickItem *item = part(name);
        if (!item || !item->isVisible() || !item->isEnabled())
            return false;
        touch(app.centre_of(*item));
        app.settle();
        return true;
    }

    QString text(const QString &name) const
    {
        QQuickItem *item = part(name);
        return item ? item->property("text").toString() : QString();
    }

    QString accessible_name(const QString &name) const
    {
        QQuickItem *item = part(name);
        return item ? QQmlProperty::read(item, QStringLiteral("Accessible.name"), qmlContext(item)).toString() : QString();
    }

    // The save file as it lies on disk.
    QVariant saved(const QString &key) const
    {
        const auto document = zk::IniDocument::parse(app.read_save());
        return document ? document->value(zk::SaveManager::SECTION, key) : QVariant();
    }

    // One frame of the play screen on the fixture's round clock.
    void frame(PlayScreen &play)
    {
        constexpr qint64 FRAME_USEC = 16'667;
        app.now_usec += FRAME_USEC;
        play.process(double(FRAME_USEC) / 1e6);
        QCoreApplication::processEvents();
    }

    // Plays the round on display with `taps` hits on the target, to its end and the results.
    bool play_round(int taps)
    {
        auto *play = app.screen_as<PlayScreen>();
        auto *board = play ? qobject_cast<zk::FastTapBoard *>(play->get_game()) : nullptr;
        if (!board) {
            qWarning("no Fast Tap board");
            return false;
        }
        for (int i = 0; i < 600 && play->state() != PlayScreen::RUNNING; ++i)
            frame(*play);
        for (int i = 0; i < taps; ++i) {
            const zk::TapTarget *target = board->target();
            touch(target->parentItem()->mapToScene(target->position() + target->centre(target->active())).toPoint());
            frame(*play);
        }
        for (int i = 0; i < 1200 && screen() == zk::AppState::PLAY; ++i)
            frame(*play);
        app.settle();
        if (screen() != zk::AppState::RESULTS)
            qWarning() << "round ended on" << screen() << "score" << board->round().score();
        return screen() == zk::AppState::RESULTS;
    }

    ScreenFixture app;
    std::unique_ptr<QPointingDevice> finger{QTest::createTouchDevice()};
};

} // namespace

class TestLadderLoop : public QObject
{
    Q_OBJECT

private slots:
    void from_home_through_a_level_and_back()
    {
        Player p;
        QCOMPARE(p.screen(), QStringLiteral("home"));
        QCOMPARE(p.text("StarCount"), QStringLiteral("0"));

        QVERIFY(p.tap("Card_fast_tap"));
        QCOMPARE(p.screen(), QStringLiteral("levels"));
        QCOMPARE(p.accessible_name("Level2"), QStringLiteral("Level 2, locked"));

        QVERIFY(p.tap("Level1"));
        QCOMPARE(p.screen(), QStringLiteral("intro"));
        QCOMPARE(p.text("LevelLabel"), QStringLiteral("Level 1 of 20"));

        QVERIFY(p.tap("StartButton"));
        QCOMPARE(p.screen(), QStringLiteral("play"));
        // 50 hits: past the 48 of the second star, short of the third.
        QVERIFY(p.play_round(50));
        QCOMPARE(p.saved("fast_tap_stars").toString(), QStringLiteral("2"));
        QCOMPARE(p.saved("fast_tap_unlocked").toInt(), 2);

        // The results hold their buttons back for a moment.
        QVERIFY(!p.part("PrimaryButton")->isEnabled());
        p.app.advance_timers(600);
        QCOMPARE(p.text("PrimaryButton"), QStringLiteral("Next Level"));
        QVERIFY(p.tap("PrimaryButton"));
        QCOMPARE(p.screen(), QStringLiteral("intro"));
        QCOMPARE(p.text("LevelLabel"), QStringLiteral("Level 2 of 20"));

        QVERIFY(p.tap("BackButton"));
        QCOMPARE(p.screen(), QStringLiteral("levels"));
        QCOMPARE(p.accessible_name("Level1"), QStringLiteral("Level 1, 2 of 3 stars"));
        QCOMPARE(p.accessible_name("Level2"), QStringLiteral("Level 2, 0 of 3 stars"));
        QVERIFY(p.part("Level2")->isEnabled());
        QCOMPARE(p.text("StarTotal"), QStringLiteral("2 / 60 stars"));

        QVERIFY(p.tap("BackButton"));
        QCOMPARE(p.screen(), QStringLiteral("home"));
        QCOMPARE(p.text("StarCount"), QStringLiteral("2"));
        QCOMPARE(p.saved("fast_tap_rounds").toInt(), 1);
    }
};

QTEST_MAIN(TestLadderLoop)
#include "test_ladder_loop.moc"
