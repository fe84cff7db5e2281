// The ladder's whole loop from a fresh save, played only by touches on what the screens show.
#include "app/app_modules.h"
#include "../support/app_fixture.h"
#include "../support/accessible_name.h"
#include "../support/round_driver.h"

#include <QTest>

namespace {

// The accessible name of the named part, as a screen reader would get it. A missing part gives an
// empty string, so the comparison fails instead of dereferencing null.
QString heard(const AppFixture &app, const QString &name)
{
    const QQuickItem *item = app.part(name);
    return item ? accessible_name(*item) : QString();
}

} // namespace

class TestLadderLoop : public QObject
{
    Q_OBJECT

private slots:
    void from_home_through_a_level_and_back()
    {
        AppFixture app({1080, 1920});
        RoundDriver player(app);
        QCOMPARE(app.screen(), QStringLiteral("home"));
        QCOMPARE(app.text("StarCount"), QStringLiteral("0"));

        QVERIFY(app.tap("Card_fast_tap"));
        QCOMPARE(app.screen(), QStringLiteral("levels"));
        QCOMPARE(heard(app, "Level2"), QStringLiteral("Level 2, locked"));

        QVERIFY(app.tap("Level1"));
        QCOMPARE(app.screen(), QStringLiteral("intro"));
        QCOMPARE(app.text("LevelLabel"), QStringLiteral("Level 1 of 20"));

        QVERIFY(app.tap("StartButton"));
        QCOMPARE(app.screen(), QStringLiteral("play"));
        // 50 hits: past the 48 of the second star, short of the third.
        QVERIFY(player.fast_tap_round(50));
        QCOMPARE(app.screen(), QStringLiteral("results"));
        // One digit per level, level 1 first: 50 hits gave level 1 its two stars, and no later
        // level has a digit yet.
        QCOMPARE(app.saved("fast_tap_stars").toString(), QStringLiteral("2"));
        QCOMPARE(app.saved("fast_tap_unlocked").toInt(), 2);

        // The results hold their buttons back for a moment.
        QVERIFY(!app.part("PrimaryButton")->isEnabled());
        // Steps the app's clock past the hold; a tap on PrimaryButton before this would meet a
        // disabled button.
        app.seconds(0.6);
        QVERIFY(app.part("PrimaryButton")->isEnabled());
        QCOMPARE(app.text("PrimaryButton"), QStringLiteral("Next Level"));
        QVERIFY(app.tap("PrimaryButton"));
        QCOMPARE(app.screen(), QStringLiteral("intro"));
        QCOMPARE(app.text("LevelLabel"), QStringLiteral("Level 2 of 20"));

        // Leaves the intro without playing level 2, so that level must show 0 stars and the round
        // count at the end must stay 1.
        QVERIFY(app.tap("BackButton"));
        QCOMPARE(app.screen(), QStringLiteral("levels"));
        QCOMPARE(heard(app, "Level1"), QStringLiteral("Level 1, 2 of 3 stars"));
        // This read "Level 2, locked" before the round; passing level 1 replaces the lock with a
        // star count.
        QCOMPARE(heard(app, "Level2"), QStringLiteral("Level 2, 0 of 3 stars"));
        QVERIFY(app.part("Level2")->isEnabled());
        // 20 levels of up to 3 stars each make the 60.
        QCOMPARE(app.text("StarTotal"), QStringLiteral("2 / 60 stars"));

        QVERIFY(app.tap("BackButton"));
        QCOMPARE(app.screen(), QStringLiteral("home"));
        QCOMPARE(app.text("StarCount"), QStringLiteral("2"));
        QCOMPARE(app.saved("fast_tap_rounds").toInt(), 1);
    }
};

QTEST_MAIN(TestLadderLoop)
#include "test_ladder_loop.moc"
