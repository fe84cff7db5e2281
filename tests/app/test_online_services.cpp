/*
 * Builds the services with and without simulation and checks that the ads and game services follow
 * the option, then that an ad request in the grace period still lets the game go on.
 */
#include "app/composition_root.h"
#include "services/ads.h"
#include "services/play_games.h"

#include <QTemporaryDir>
#include <QTest>

using zk::AppOptions;
using zk::CompositionRoot;

class TestOnlineServices : public QObject
{
    Q_OBJECT

private slots:
    void online_services_follow_the_option_data()
    {
        QTest::addColumn<bool>("simulate");
        QTest::newRow("desktop: no phone services") << false;
        QTest::newRow("simulated services") << true;
    }

    void online_services_follow_the_option()
    {
        QFETCH(bool, simulate);
        QTemporaryDir dir;
        AppOptions options;
        options.data_dir = dir.path();
        options.simulate_services = simulate;
        CompositionRoot root(options);

        // The static instance pointers must lead to the objects this root owns, not to those of an
        // earlier row.
        QCOMPARE(zk::AdsQml::instance, &root.ads());
        QCOMPARE(zk::PlayGamesQml::instance, &root.play_games());
        QCOMPARE(root.play_games().is_available(), simulate);
        for (const QString &board : root.play_games().board_names())
            QCOMPARE(root.play_games().is_configured(board), simulate);
        QCOMPARE(root.ads().privacy_options_required(), simulate);
        // A fresh save is within the grace period either way: no ad before consent.
        QVERIFY(root.ads().is_in_grace_period());
        QVERIFY(!root.ads().is_active());

        // Three rounds are enough for the pacing count, so it is the grace period that holds the
        // ad back. The callback must still run, and before show_interstitial_then() returns,
        // because no event loop runs here to deliver it later.
        bool went_on = false;
        for (int i = 0; i < 3; ++i)
            root.ads().record_round();
        root.ads().show_interstitial_then([&] { went_on = true; });
        QVERIFY(went_on);
    }
};

QTEST_MAIN(TestOnlineServices)
#include "test_online_services.moc"
