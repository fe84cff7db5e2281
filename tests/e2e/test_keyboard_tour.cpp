// A player without a pointer: every step below is a key on the window, from the home screen to
// a Reaction Test round played by Space and on to the settings, read back from the save file.
#include "app/app_modules.h"
#include "../support/app_fixture.h"
#include "../support/round_driver.h"

#include <QAccessible>
#include <QTest>

namespace {

struct Player
{
    AppFixture app;
    RoundDriver round{app};

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&app.window, key, modifiers);
        app.settle();
    }

    QQuickItem *focused() const { return app.window.activeFocusItem(); }
    bool focus_on(const QString &name) const { return focused() && focused() == app.part(name); }
    // The frame a keyboard player sees around the focused control.
    bool framed() const
    {
        QQuickItem *frame = focused() ? focused()->findChild<QQuickItem *>(QStringLiteral("FocusFrame")) : nullptr;
        return frame && frame->isVisible();
    }
    QString announced() const
    {
        QQuickItem *announcer = app.part(QStringLiteral("Announcer"));
        QAccessibleInterface *iface = announcer ? QAccessible::queryAccessibleInterface(announcer) : nullptr;
        return iface ? iface->text(QAccessible::Name) : QString();
    }
};

} // namespace

class TestKeyboardTour : public QObject
{
    Q_OBJECT

private slots:
    void home_to_a_reaction_round_and_the_settings_by_keys()
    {
        Player p;
        QCOMPARE(p.app.screen(), QStringLiteral("home"));
        // Started by no key, the focus waits on the first game without a frame in the picture.
        QVERIFY(p.focus_on("Card_fast_tap"));
        QVERIFY(!p.framed());

        p.key(Qt::Key_Tab);
        QVERIFY(p.focus_on("Card_reaction_test"));
        QVERIFY(p.framed());
        p.key(Qt::Key_Return);
        QCOMPARE(p.app.screen(), QStringLiteral("levels"));
        QVERIFY(p.focus_on("ClassicButton"));
        QVERIFY(p.framed());

        p.key(Qt::Key_Enter);
        QCOMPARE(p.app.screen(), QStringLiteral("intro"));
        QVERIFY(p.focus_on("StartButton"));
        p.key(Qt::Key_Space);
        QCOMPARE(p.app.screen(), QStringLiteral("play"));
        QVERIFY(p.round.reaction());
        QCOMPARE(p.focused(), p.round.reaction());

        // Escape pauses with the keyboard on the panel's first choice, framed; Escape again
        // resumes with the keyboard back on the board.
        p.key(Qt::Key_Escape);
        QVERIFY(p.round.in_state(zk::PlayScreen::PAUSED));
        QVERIFY(p.focus_on("ResumeButton"));
        QVERIFY(p.framed());
        p.key(Qt::Key_Escape);
        QVERIFY(!p.round.in_state(zk::PlayScreen::PAUSED));
        QCOMPARE(p.focused(), p.round.reaction());
        QVERIFY(p.round.to_running());

        // A tap before green is a false start, heard as such; then each green is answered by Space.
        p.key(Qt::Key_Space);
        QCOMPARE(p.round.reaction()->headline(), QStringLiteral("Too soon!"));
        QCOMPARE(p.announced(), QStringLiteral("Too soon!"));
        QStringList heard;
        for (int attempt = 0; attempt < 12 && p.round.in_state(zk::PlayScreen::RUNNING); ++attempt) {
            p.app.seconds(0.6);
            p.key(Qt::Key_Space);
            QVERIFY(p.round.to_go());
            heard << p.announced();
            p.app.seconds(0.25);
            p.key(Qt::Key_Space);
        }
        QVERIFY(p.round.in_state(zk::PlayScreen::ENDING));
        QVERIFY(heard.size() >= 1);
        QCOMPARE(heard.first(), QStringLiteral("TAP NOW!"));
        // The result is heard as it is saved.
        const int best = p.app.saved("reaction_best_ms").toInt();
        QVERIFY(best > 0);
        QCOMPARE(p.announced(), QStringLiteral("%1 milliseconds").arg(best));
        QVERIFY(p.round.to_results());
        QVERIFY(p.app.frames_until([&] { return p.focus_on("PrimaryButton"); }, 4.0));

        // Back by Escape until home, where Shift+Tab walks up to the settings button.
        for (int i = 0; i < 3 && p.app.screen() != QStringLiteral("home"); ++i)
            p.key(Qt::Key_Escape);
        QCOMPARE(p.app.screen(), QStringLiteral("home"));
        p.key(Qt::Key_Backtab);
        QVERIFY(p.focus_on("ProfileButton"));
        p.key(Qt::Key_Backtab);
        QVERIFY(p.focus_on("SettingsButton"));
        p.key(Qt::Key_Return);
        QCOMPARE(p.app.screen(), QStringLiteral("settings"));
        QVERIFY(p.focus_on("SoundToggle"));
        QVERIFY(p.framed());

        p.key(Qt::Key_Space);
        QCOMPARE(p.app.saved("sound_enabled").toString(), QStringLiteral("false"));
        QCOMPARE(p.app.text("SoundToggle"), QStringLiteral("OFF"));
        p.key(Qt::Key_Return);
        QCOMPARE(p.app.saved("sound_enabled").toString(), QStringLiteral("true"));
        QCOMPARE(p.app.text("SoundToggle"), QStringLiteral("ON"));
    }
};

QTEST_MAIN(TestKeyboardTour)
#include "test_keyboard_tour.moc"
