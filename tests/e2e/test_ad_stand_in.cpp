// The simulated ad network's forms as a player meets them in the window with --simulate-services:
// the consent form after the grace period, and the privacy options of the settings screen, each
// answered by a touch on one of its buttons.
#include "app/app_modules.h"
#include "services/ads.h"

#include "../support/app_fixture.h"

#include <QTest>

namespace {

// Ads start a moment after consent (the network starts, then loads its ads, each on its own
// time); after a refusal they are still off once that moment has long passed.
bool ads_on_after_a_while(AppFixture &app, bool expected)
{
    const auto on = [&app] { return app.services->ads().is_active() && app.services->ads().is_rewarded_ready(); };
    if (expected)
        return app.frames_until(on);
    app.seconds(1.2);
    return on();
}

} // namespace

class TestAdStandIn : public QObject
{
    Q_OBJECT

private slots:
    void forms_take_the_players_answer_data()
    {
        QTest::addColumn<QString>("consent_form");
        QTest::addColumn<bool>("ads_after_consent_form");
        QTest::addColumn<QString>("privacy_form");
        QTest::addColumn<bool>("ads_after_privacy_form");
        QTest::newRow("consent") << "ConsentButton" << true << QString() << true;
        QTest::newRow("refused") << "RefuseButton" << false << QString() << false;
        QTest::newRow("refused, then consent in the privacy options")
            << "RefuseButton" << false << "ConsentButton" << true;
        QTest::newRow("refused twice") << "RefuseButton" << false << "RefuseButton" << false;
        // Back answers the form, as on a phone, instead of passing to the screen below it.
        QTest::newRow("back refuses both forms") << "back" << false << "back" << false;
    }

    void forms_take_the_players_answer()
    {
        QFETCH(QString, consent_form);
        QFETCH(bool, ads_after_consent_form);
        QFETCH(QString, privacy_form);
        QFETCH(bool, ads_after_privacy_form);

        AppFixture app(AppFixture::Options{{540, 960}, true, {}, {}});
        QVERIFY(!app.shows("StandIn"));
        // The grace period, cut short by the stand-ins, runs on the app's timers.
        app.seconds(3.1);
        QVERIFY(app.frames_until([&] { return app.shows("ConsentButton"); }));
        QCOMPARE(app.text("StandInTitle"), QStringLiteral("Consent form (simulated)"));
        // The refusal is drawn as a live button: edged in the accent, not greyed out.
        {
            QQuickItem *refuse = app.part("RefuseButton");
            const QImage shot = app.window.grabWindow();
            const QPoint top = (refuse->mapToScene(QPointF(refuse->width() / 2, 0)) * app.window.devicePixelRatio()).toPoint();
            bool edged = false;
            for (int dy = -1; dy <= 3 && !edged; ++dy) {
                const QColor seen = shot.pixelColor(top + QPoint(0, dy));
                edged = seen.red() < 60 && seen.green() > 160 && seen.blue() > 190;
            }
            QVERIFY(edged);
        }
        // The form takes the touches: the home screen below stays.
        const auto answer = [&app](const QString &how) {
            if (how != "back")
                return app.tap(how);
            app.back();
            return true;
        };
        QVERIFY(answer(consent_form));
        QVERIFY(!app.quit);
        QVERIFY(!app.shows("StandIn"));
        QCOMPARE(app.screen(), QStringLiteral("home"));
        QCOMPARE(ads_on_after_a_while(app, ads_after_consent_form), ads_after_consent_form);

        if (privacy_form.isEmpty())
            return;
        QVERIFY(app.tap("SettingsButton"));
        QVERIFY(app.tap("AdPrivacyButton"));
        QCOMPARE(app.text("StandInTitle"), QStringLiteral("Privacy options (simulated)"));
        QVERIFY(answer(privacy_form));
        QVERIFY(!app.shows("StandIn"));
        QCOMPARE(app.screen(), QStringLiteral("settings"));
        QCOMPARE(ads_on_after_a_while(app, ads_after_privacy_form), ads_after_privacy_form);
    }
};

QTEST_MAIN(TestAdStandIn)
#include "test_ad_stand_in.moc"
