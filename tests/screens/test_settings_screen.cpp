/*
 * Drives the settings screen the way a player would and checks what comes out: button captions and
 * colours, the save file, sounds, vibrations and screen requests. Each screen test builds its own
 * ScreenFixture, opens settings through app_state, calls settle() and only then looks up parts by
 * name. The helpers turn a part or the save file into a plain value for QCOMPARE. Recorded sounds
 * are drained before the step under test, so a later comparison covers that step alone.
 */
#include "app/app_modules.h"
#include "screens/settings/settings_screen.h"
#include "ui/button_style.h"

#include "../support/screen_fixture.h"

#include <QFileInfo>
#include <QTest>

using zk::SettingsScreen;

namespace {

// A part that isn't found gives an empty string, so a comparison with "ON" or "OFF" fails instead
// of dereferencing null.
QString caption(ScreenFixture &app, const QString &toggle)
{
    QQuickItem *button = app.part(toggle);
    return button ? button->property("text").toString() : QString();
}

// The resting fill of the toggle's look: the ToggleOn fill or the plain one.
QColor fill(ScreenFixture &app, const QString &toggle)
{
    QQuickItem *button = app.part(toggle);
    return button ? button->property("look").value<zk::ButtonStyle>().normal.fill : QColor();
}

// Searches the raw bytes for "key=true". False therefore means either "key=false" or no such key
// at all.
bool saved_setting(ScreenFixture &app, const char *key)
{
    const QByteArray file = app.read_save();
    return file.contains(QByteArray(key) + "=true");
}

// Sounds other than the click every button makes.
QStringList previews(ScreenFixture &app)
{
    QStringList out = app.sounds.take();
    out.removeAll(QStringLiteral("click"));
    return out;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class TestSettingsScreen : public QObject
{
    Q_OBJECT

private slots:
    // A visit only reads: the file keeps its bytes and its time, and nothing sounds.
    void entering_saves_and_plays_nothing()
    {
        // The save has no vibration_enabled key, yet the toggle is expected to read ON below: a
        // missing key counts as on.
        ScreenFixture app(ScreenFixture::Options{.save_text = "[save]\nsound_enabled=false\nfirst_launch_unix=1800000000\n",
                                                 .mobile = true});
        const QByteArray before = app.read_save();
        // The time is compared as well as the bytes, because a rewrite with identical content
        // would pass the byte check.
        const QDateTime stamp = QFileInfo(app.save_path()).lastModified();
        app.sounds.take();
        app.app_state->open_settings();
        app.settle();
        QVERIFY(app.screen_as<SettingsScreen>());
        QCOMPARE(caption(app, "SoundToggle"), QStringLiteral("OFF"));
        QCOMPARE(caption(app, "VibrationToggle"), QStringLiteral("ON"));
        QCOMPARE(app.read_save(), before);
        QCOMPARE(QFileInfo(app.save_path()).lastModified(), stamp);
        QCOMPARE(app.sounds.take(), QStringList());
        QVERIFY(app.device.vibrations().isEmpty());
    }

    void sound_off_and_on_again()
    {
        ScreenFixture app;
        app.app_state->open_settings();
        app.settle();
        app.sounds.take();
        QCOMPARE(caption(app, "SoundToggle"), QStringLiteral("ON"));
        QCOMPARE(fill(app, "SoundToggle"), zk::UiTokens::GREEN);

        QVERIFY(app.click("SoundToggle"));
        QCOMPARE(caption(app, "SoundToggle"), QStringLiteral("OFF"));
        QCOMPARE(fill(app, "SoundToggle"), zk::UiTokens::SURFACE);
        QVERIFY(!saved_setting(app, "sound_enabled"));
        // The check above would also pass if the key were missing, so this one proves that false
        // was really written.
        QVERIFY(app.read_save().contains("sound_enabled=false"));
        QCOMPARE(previews(app), QStringList());

        QVERIFY(app.click("SoundToggle"));
        QCOMPARE(caption(app, "SoundToggle"), QStringLiteral("ON"));
        QCOMPARE(fill(app, "SoundToggle"), zk::UiTokens::GREEN);
        QVERIFY(saved_setting(app, "sound_enabled"));
        // Switching on previews "correct" exactly once; switching off previewed nothing.
        QCOMPARE(previews(app), QStringList{QStringLiteral("correct")});
    }

    // Vibration switched on while sound is off: the phone vibrates its 70 ms and nothing sounds.
    void vibration_on_with_sound_off()
    {
        ScreenFixture app(ScreenFixture::Options{
            .save_text = "[save]\nsound_enabled=false\nvibration_enabled=false\nfirst_launch_unix=1800000000\n",
            .mobile = true});
        app.app_state->open_settings();
        app.settle();
        app.sounds.take();
        QVERIFY(app.part("VibrationRow")->isVisible());
        QVERIFY(app.click("VibrationToggle"));
        QCOMPARE(caption(app, "VibrationToggle"), QStringLiteral("ON"));
        QVERIFY(saved_setting(app, "vibration_enabled"));
        QCOMPARE(app.device.vibrations(), QList<int>{70});
        // Uses the unfiltered list rather than previews(): with sound off, even the button's click
        // must be absent.
        QCOMPARE(app.sounds.take(), QStringList());
    }

    void desktop_hides_phone_rows_data()
    {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<bool>("simulated_ads");
        QTest::addColumn<bool>("vibration_row");
        QTest::addColumn<bool>("ad_privacy");
        QTest::newRow("desktop") << false << false << false << false;
        QTest::newRow("phone without an ad service") << true << false << true << false;
        QTest::newRow("phone whose consent rules want the entry") << true << true << true << true;
    }

    void desktop_hides_phone_rows()
    {
        QFETCH(bool, mobile);
        QFETCH(bool, simulated_ads);
        QFETCH(bool, vibration_row);
        QFETCH(bool, ad_privacy);
        ScreenFixture app(ScreenFixture::Options{.mobile = mobile, .simulated_ads = simulated_ads});
        app.app_state->open_settings();
        app.settle();
        QCOMPARE(app.part("VibrationRow")->isVisible(), vibration_row);
        QCOMPARE(app.part("AdPrivacyButton")->isVisible(), ad_privacy);
        // The fixture sets no version, so this matches the empty build row of version_text.
        QCOMPARE(app.part("Version")->property("text").toString(), QStringLiteral("Version dev"));
    }

    void version_text_data()
    {
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no version in the build") << "" << "Version dev";
        QTest::newRow("a release") << "1.4.2" << "Version 1.4.2";
    }

    void version_text()
    {
        // version_for is called on the class, so this test needs no fixture or open screen.
        QFETCH(QString, build);
        QFETCH(QString, shown);
        QCOMPARE(SettingsScreen::version_for(build), shown);
    }

    void ways_out_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("screen");
        QTest::newRow("back button") << "BackButton" << "home";
        // An empty action stands for the back gesture, which has no button to click.
        QTest::newRow("back gesture") << "" << "home";
        QTest::newRow("privacy policy") << "PrivacyButton" << "privacy";
    }

    void ways_out()
    {
        QFETCH(QString, action);
        QFETCH(QString, screen);
        ScreenFixture app;
        app.app_state->open_settings();
        app.settle();
        // The spy starts after settings has opened, so requests made while opening aren't counted.
        QSignalSpy requests(app.app_state, &zk::AppState::screen_requested);
        if (action.isEmpty())
            app.back();
        else
            QVERIFY(app.click(action));
        // QCOMPARE leaves the test on a mismatch, so at(0) below is reached only when there is
        // exactly one request. Its first argument is the screen name.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).at(0).toString(), screen);
    }
};

// The class is declared in a .cpp file, so its generated moc code has to be included here, after
// the class.
QTEST_MAIN(TestSettingsScreen)
#include "test_settings_screen.moc"
