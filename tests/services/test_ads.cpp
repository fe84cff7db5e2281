/*
 * Drives the ad service through consent, the grace period, loading, pacing, showing and closing,
 * with a simulated network in place of a real one. A test scripts the network's replies, builds a
 * Rig around it, calls start() and then settle(answers) so that the pending replies arrive; the
 * checks read the service's state and the network's log of calls. Two manual schedulers keep time
 * apart: one holds the network's replies, the one in the Rig holds the service's own timers. The
 * network object is created before the Rig and outlives it, because the service still releases ads
 * while it is destroyed.
 */
#include "event_loop.h"
#include "../support/manual_scheduler.h"

#include "core/posix_file_system.h"
#include "platform/absent_ad_sdk.h"
#include "platform/simulated_ad_sdk.h"
#include "services/ads.h"
#include "services/save_manager.h"
#include "zk/build_settings.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using zk::AdSdk;
using zk::Ads;
using zk::SimulatedAdSdk;
using Status = zk::AdSdk::ConsentStatus;
using Kind = zk::AdSdk::AdKind;
using Reward = zk::SimulatedAdSdk::RewardReport;

namespace {

constexpr qint64 DAY = 24 * 3600;

// A save store whose first launch lies `seconds_since_first_launch` back, and the ad service
// over a given network.
class Rig
{
public:
    // The save store is built while unix_now still holds the first-launch time; the body then
    // moves the clock forward. By default the present lies 3 * 86,400 = 259,200 s after the first
    // launch, past the grace period of 172,800 s, so tests that are not about that period can
    // start ads at once.
    explicit Rig(AdSdk &sdk, qint64 seconds_since_first_launch = 3 * DAY)
        : save(dir.path(), [this] { return unix_now; }, file_system)
        , ads(sdk, save, [this] { return running_ms; }, scheduler)
    {
        unix_now += seconds_since_first_launch;
    }

    QTemporaryDir dir;
    zk::PosixFileSystem file_system;
    // Read through a lambda whenever the save store asks, so a test changes the time by assigning
    // here. It has to stay declared above save: members are built in declaration order, and the
    // save store needs a valid clock from its construction on.
    qint64 unix_now = 1'800'000'000;
    // The ad service's clock, independent of unix_now. The pacing reports it in seconds: 50'000
    // here reads back as 50.0.
    qint64 running_ms = 1000;
    // Collects the timers the ad service sets. They run when a test calls fire_all(), so two days
    // pass without waiting.
    ManualScheduler scheduler;
    zk::SaveManager save;
    // Declared last and so destroyed first, while the save store, the scheduler and the clock it
    // was given still exist.
    Ads ads;
};

// Compares whole log entries, so "load_ad interstitial" does not count the rewarded loads.
int count(const QStringList &calls, const QString &call)
{
    return int(calls.count(call));
}

// Counts how often each action of one show ran, and in which order.
struct Actions
{
    QStringList ran;
    // The returned functions capture this, so an Actions object must not be moved and has to
    // outlive the shows it was passed to.
    std::function<void()> next() { return [this] { ran << "next"; }; }
    std::function<void()> reward() { return [this] { ran << "reward"; }; }
    std::function<void()> closed() { return [this] { ran << "closed"; }; }
};

} // namespace

// Each private slot is a test of its own, except that a slot ending in _data supplies the rows for
// the slot of the same name without that ending.
class TestAds : public QObject
{
    Q_OBJECT

private slots:
    // The columns from at_start to after_form script the network; form_shown and active are the
    // expected outcome. Where no form may appear, after_form is mostly Obtained, a status that
    // would turn ads on if the form were shown after all.
    void consent_paths_data()
    {
        QTest::addColumn<Status>("at_start");
        QTest::addColumn<QString>("update_error");
        QTest::addColumn<Status>("after_update");
        QTest::addColumn<bool>("form_available");
        QTest::addColumn<QString>("form_load_error");
        QTest::addColumn<QString>("form_error");
        QTest::addColumn<Status>("after_form");
        QTest::addColumn<bool>("form_shown");
        QTest::addColumn<bool>("active");

        QTest::newRow("required, then obtained")
            << Status::Unknown << "" << Status::Required << true << "" << "" << Status::Obtained << true << true;
        QTest::newRow("required, then declined")
            << Status::Unknown << "" << Status::Required << true << "" << "" << Status::Required << true << false;
        // The status after the form decides, not the form's error: Obtained together with "Closed"
        // still turns ads on.
        QTest::newRow("form closed with an error after consent")
            << Status::Unknown << "" << Status::Required << true << "" << "Closed" << Status::Obtained << true << true;
        // NotRequired is enough by itself, so ads start although a form is available and stays
        // unused.
        QTest::newRow("not required")
            << Status::Unknown << "" << Status::NotRequired << true << "" << "" << Status::Obtained << false << true;
        QTest::newRow("obtained on an earlier start")
            << Status::Unknown << "" << Status::Obtained << true << "" << "" << Status::Obtained << false << true;
        QTest::newRow("undecided status shows no form")
            << Status::Unknown << "" << Status::Unknown << true << "" << "" << Status::Obtained << false << false;
        // A failed update leaves the status from the start in force. That is Unknown here, so the
        // Obtained scripted for after the update has no effect and ads stay off.
        QTest::newRow("update fails, nothing decided")
            << Status::Unknown << "Offline" << Status::Obtained << true << "" << "" << Status::Obtained << false << false;
        // The same rule with the opposite result: Obtained from the start survives the failed
        // update, Required is not applied, and ads start without a form.
        QTest::newRow("update fails, obtained before")
            << Status::Obtained << "Offline" << Status::Required << true << "" << "" << Status::Required << false << true;
        // Consent that is required but cannot be asked for counts as missing. Here there is no
        // form, in the next row it does not load; both times show_consent_form is not called and
        // ads stay off.
        QTest::newRow("required but no form")
            << Status::Unknown << "" << Status::Required << false << "" << "" << Status::Obtained << false << false;
        QTest::newRow("form fails to load")
            << Status::Unknown << "" << Status::Required << true << "Bad form" << "" << Status::Obtained << false << false;
    }

    // The flag active settles most checks at once: either the network is configured, initialised
    // once and asked for one ad of each kind, or none of this happens.
    void consent_paths()
    {
        QFETCH(Status, at_start);
        QFETCH(QString, update_error);
        QFETCH(Status, after_update);
        QFETCH(bool, form_available);
        QFETCH(QString, form_load_error);
        QFETCH(QString, form_error);
        QFETCH(Status, after_form);
        QFETCH(bool, form_shown);
        QFETCH(bool, active);

        SimulatedAdSdk::Script script;
        script.status_at_start = at_start;
        script.consent_update_error = update_error;
        script.status_after_update = after_update;
        script.form_available = form_available;
        script.form_load_error = form_load_error;
        script.form_dismiss_error = form_error;
        script.status_after_form = after_form;
        ManualScheduler answers;
        SimulatedAdSdk sdk(script, answers);
        Rig rig(sdk);
        rig.ads.start();
        settle(answers);

        const QStringList &calls = sdk.calls();
        // The consent update is the first call on every path, even when the status at the start is
        // already Obtained.
        QCOMPARE(calls.value(0), "request_consent_info_update under_age=0");
        QCOMPARE(calls.contains("show_consent_form"), form_shown);
        QCOMPARE(rig.ads.is_active(), active);
        // Counts instead of looking for the entry, so that a second initialisation or a double
        // load fails the row too.
        QCOMPARE(count(calls, "initialize"), active ? 1 : 0);
        QCOMPARE(count(calls, "load_ad interstitial"), active ? 1 : 0);
        QCOMPARE(count(calls, "load_ad rewarded"), active ? 1 : 0);
        QCOMPARE(rig.ads.is_rewarded_ready(), active);
        if (active) {
            QVERIFY(sdk.configuration().has_value());
            QCOMPARE(sdk.configuration()->child_directed, false);
            QCOMPARE(sdk.configuration()->under_age_of_consent, false);
            QCOMPARE(sdk.configuration()->max_content_rating, AdSdk::ContentRating::T);
            // An index is the call's place in the log, so this checks that the request settings
            // reach the network before it is initialised.
            QCOMPARE(calls.indexOf("set_request_configuration") < calls.indexOf("initialize"), true);
            QCOMPARE(sdk.last_unit_id(Kind::Interstitial), QString::fromUtf8(zk::build::INTERSTITIAL_UNIT_ID));
            QCOMPARE(sdk.last_unit_id(Kind::Rewarded), QString::fromUtf8(zk::build::REWARDED_UNIT_ID));
        } else {
            // Without consent the network does not even receive its request settings.
            QVERIFY(!sdk.configuration().has_value());
        }
    }

    // The launch age is in seconds, the expected timer in milliseconds. The period is 2 * 86,400 =
    // 172,800 s: at age 0 the timer is 172'800'000 ms, at 172'799 s one second or 1000 ms is left,
    // and at exactly 172'800 s the period is over and no timer is set.
    void grace_period_data()
    {
        QTest::addColumn<qint64>("since_first_launch");
        QTest::addColumn<QList<qint64>>("timers_ms");
        QTest::newRow("first launch waits two days") << qint64(0) << QList<qint64>{172'800'000};
        QTest::newRow("one second before the end") << qint64(172'799) << QList<qint64>{1000};
        QTest::newRow("exactly two days later") << qint64(172'800) << QList<qint64>{};
        QTest::newRow("a week later") << qint64(7 * DAY) << QList<qint64>{};
    }

    // An empty timers_ms also means that ads start at once, so it gives the expected grace state,
    // call log and activity before any timer has fired.
    void grace_period()
    {
        QFETCH(qint64, since_first_launch);
        QFETCH(QList<qint64>, timers_ms);
        ManualScheduler answers;
        SimulatedAdSdk sdk(answers);
        Rig rig(sdk, since_first_launch);
        QCOMPARE(rig.ads.is_in_grace_period(), !timers_ms.isEmpty());

        rig.ads.start();
        settle(answers);
        QCOMPARE(rig.scheduler.delays(), timers_ms);
        // During the grace period the network is not contacted at all, not even for the consent
        // update.
        QCOMPARE(sdk.calls().isEmpty(), !timers_ms.isEmpty());
        QCOMPARE(rig.ads.is_active(), timers_ms.isEmpty());

        // The timer alone ends the wait, since unix_now is not moved here. Rows without a timer
        // have nothing to fire, and the count of 1 below shows that they were not started a second
        // time.
        rig.scheduler.fire_all();
        settle(answers);
        QCOMPARE(count(sdk.calls(), "request_consent_info_update under_age=0"), 1);
        QVERIFY(rig.ads.is_active());
    }

    // An ad needs three rounds since the last one and, once there has been one, a gap of 120 s.
    // Rounds 1 and 2 pass without an ad; round 3 brings the first at 50 s.
    void interstitials_are_paced()
    {
        ManualScheduler answers;
        SimulatedAdSdk sdk(answers);
        Rig rig(sdk);
        rig.ads.start();
        settle(answers);
        Actions actions;

        for (int round = 1; round <= 2; ++round) {
            rig.ads.record_round();
            rig.ads.show_interstitial_then(actions.next());
            // Without an ad the action runs inside the call itself, before any reply is delivered.
            QCOMPARE(actions.ran.size(), round);
        }
        QVERIFY(!sdk.calls().contains("show_ad"));

        rig.ads.record_round();
        rig.running_ms = 50'000;
        rig.ads.show_interstitial_then(actions.next());
        QCOMPARE(count(sdk.calls(), "show_ad"), 1);
        QCOMPARE(actions.ran.size(), 2); // the destination waits for the close
        settle(answers);
        QCOMPARE(actions.ran.size(), 3);
        // The shown ad restarts both conditions: the round count goes back to 0 and the time of
        // the last ad becomes 50'000 ms = 50.0 s.
        QCOMPARE(rig.ads.pacing.rounds_since_ad(), 0);
        QCOMPARE(rig.ads.pacing.last_ad_at(), 50.0);
        // One load from the start and one to refill the slot the shown ad left empty.
        QCOMPARE(count(sdk.calls(), "load_ad interstitial"), 2);

        // Three more rounds within 60 s: no ad until 120 s have passed since the last one.
        for (int i = 0; i < 3; ++i)
            rig.ads.record_round();
        // 110 - 50 = 60 s: enough rounds but too small a gap, so the action runs at once.
        rig.running_ms = 110'000;
        rig.ads.show_interstitial_then(actions.next());
        QCOMPARE(actions.ran.size(), 4);
        // 170 - 50 = 120 s: a gap of exactly 120 s is enough, and the rounds played earlier still
        // count.
        rig.running_ms = 170'000;
        rig.ads.show_interstitial_then(actions.next());
        QCOMPARE(count(sdk.calls(), "show_ad"), 2);
        settle(answers);
        QCOMPARE(actions.ran.size(), 5);
    }

    // All five rounds are played in the grace period, yet they count: once the timer has fired and
    // the ads are loaded, the next request shows an ad without further rounds. The clock still
    // stands at 1000 ms, which is no obstacle because the 120 s gap needs an earlier ad.
    void rounds_count_while_ads_are_off()
    {
        ManualScheduler answers;
        SimulatedAdSdk sdk(answers);
        Rig rig(sdk, 0);
        rig.ads.start();
        for (int i = 0; i < 5; ++i)
            rig.ads.record_round();
        rig.scheduler.fire_all();
        settle(answers);
        Actions actions;
        rig.ads.show_interstitial_then(actions.next());
        QCOMPARE(count(sdk.calls(), "show_ad"), 1);
    }

    // A show that fails ends like one that was closed: the action runs once, the pacing restarts
    // at 7000 ms = 7.0 s, the ad is released and another is loaded. The player goes on, and the
    // next attempt has to earn its three rounds again.
    void interstitial_that_fails_to_show_counts_as_shown()
    {
        SimulatedAdSdk::Script script;
        script.show_error = "Activity gone";
        ManualScheduler answers;
        SimulatedAdSdk sdk(script, answers);
        Rig rig(sdk);
        rig.ads.start();
        settle(answers);
        for (int i = 0; i < 3; ++i)
            rig.ads.record_round();
        rig.running_ms = 7000;
        Actions actions;
        rig.ads.show_interstitial_then(actions.next());
        // Read before the replies arrive, to keep the id of the ad that failed apart from its
        // replacement.
        const AdSdk::AdId failed = sdk.last_shown();
        settle(answers);
        QCOMPARE(actions.ran, QStringList{"next"});
        QCOMPARE(rig.ads.pacing.rounds_since_ad(), 0);
        QCOMPARE(rig.ads.pacing.last_ad_at(), 7.0);
        QVERIFY(!sdk.live_ads().contains(failed));
        QCOMPARE(count(sdk.calls(), "load_ad interstitial"), 2);
    }

    // Six rounds are twice what an ad needs, so only the empty slot stands in the way. The request
    // runs the action at once, asks for no new load and leaves the round count at 6, because no ad
    // was used.
    void failed_interstitial_load_is_not_retried()
    {
        SimulatedAdSdk::Script script;
        script.interstitial_load_error = "No fill";
        ManualScheduler answers;
        SimulatedAdSdk sdk(script, answers);
        Rig rig(sdk);
        // Has to be set up before start(). It also acts as a check: the test fails if the warning
        // does not come.
        QTest::ignoreMessage(QtWarningMsg, "Interstitial failed to load: No fill");
        rig.ads.start();
        settle(answers);
        for (int i = 0; i < 6; ++i)
            rig.ads.record_round();
        Actions actions;
        rig.ads.show_interstitial_then(actions.next());
        QCOMPARE(actions.ran, QStringList{"next"});
        QVERIFY(!sdk.calls().contains("show_ad"));
        QCOMPARE(count(sdk.calls(), "load_ad interstitial"), 1);
        QCOMPARE(rig.ads.pacing.rounds_since_ad(), 6);
    }

    // The signal announces changes, and a failed load changes nothing: the rewarded ad was not
    // ready before and is not ready after. The service is still active, since that depends on the
    // started network and not on a loaded ad.
    void failed_rewarded_load_warns_without_a_signal()
    {
        SimulatedAdSdk::Script script;
        script.rewarded_load_error = "Timeout";
        ManualScheduler answers;
        SimulatedAdSdk sdk(script, answers);
        Rig rig(sdk);
        QSignalSpy availability(&rig.ads, &Ads::rewarded_availability_changed);
        QTest::ignoreMessage(QtWarningMsg, "Rewarded ad failed to load: Timeout");
        rig.ads.start();
        settle(answers);
        QVERIFY(rig.ads.is_active());
        QVERIFY(!rig.ads.is_rewarded_ready());
        QCOMPARE(availability.count(), 0);
    }

    // Reward and close may arrive in either order, and each runs its own action without waiting
    // for the other. A show that fails runs only the closed action, even though the script has a
    // reward due before the close.
    void rewarded_show_data()
    {
        QTest::addColumn<Reward>("reward");
        QTest::addColumn<QString>("show_error");
        QTest::addColumn<QStringList>("ran");
        QTest::newRow("reward before the close") << Reward::BeforeClose << "" << QStringList{"reward", "closed"};
        QTest::newRow("reward after the close") << Reward::AfterClose << "" << QStringList{"closed", "reward"};
        QTest::newRow("closed without a reward") << Reward::Never << "" << QStringList{"closed"};
        QTest::newRow("fails to show") << Reward::BeforeClose << "No activity" << QStringList{"closed"};
    }

    void rewarded_show()
    {
        QFETCH(Reward, reward);
        QFETCH(QString, show_error);
        QFETCH(QStringList, ran);
        SimulatedAdSdk::Script script;
        script.reward = reward;
        script.show_error = show_error;
        ManualScheduler answers;
        SimulatedAdSdk sdk(script, answers);
        Rig rig(sdk);
        QSignalSpy availability(&rig.ads, &Ads::rewarded_availability_changed);
        rig.ads.start();
        settle(answers);
        QVERIFY(rig.ads.is_rewarded_ready());

        Actions actions;
        rig.ads.show_rewarded(actions.reward(), actions.closed());
        // The ad leaves its slot within the call, before any reply, so the same ad cannot be
        // offered twice. The actions wait for the network's reports.
        QVERIFY(!rig.ads.is_rewarded_ready());
        QVERIFY(actions.ran.isEmpty());
        const AdSdk::AdId shown = sdk.last_shown();
        settle(answers);

        QCOMPARE(actions.ran, ran);
        QVERIFY(!sdk.live_ads().contains(shown));
        QCOMPARE(count(sdk.calls(), "load_ad rewarded"), 2);
        // Three changes: true when the first ad loads, false when the show takes it, true when its
        // replacement has loaded.
        QCOMPARE(availability.size(), 3);
        QCOMPARE(availability.at(0).at(0).toBool(), true);
        QCOMPARE(availability.at(1).at(0).toBool(), false);
        QCOMPARE(availability.at(2).at(0).toBool(), true);
        QVERIFY(rig.ads.is_rewarded_ready());
    }

    // Emits the network's signals by hand, repeated and contradictory, before the scripted replies
    // come on top. The first dismissal or failure counts as the close, and the first reward still
    // counts after it; later reports find their action used up. The ad is released once and
    // replaced once, which makes two loads with the one from the start.
    void repeated_reports_run_each_action_once()
    {
        ManualScheduler answers;
        SimulatedAdSdk sdk(answers);
        Rig rig(sdk);
        rig.ads.start();
        settle(answers);

        Actions rewarded;
        rig.ads.show_rewarded(rewarded.reward(), rewarded.closed());
        const AdSdk::AdId id = sdk.last_shown();
        emit sdk.ad_dismissed(id);
        emit sdk.ad_failed_to_show(id, "late");
        emit sdk.reward_earned(id);
        emit sdk.ad_dismissed(id);
        emit sdk.reward_earned(id);
        settle(answers);
        QCOMPARE(rewarded.ran, (QStringList{"closed", "reward"}));
        QCOMPARE(count(sdk.calls(), "release_ad"), 1);
        QCOMPARE(count(sdk.calls(), "load_ad rewarded"), 2);

        for (int i = 0; i < 3; ++i)
            rig.ads.record_round();
        Actions interstitial;
        rig.ads.show_interstitial_then(interstitial.next());
        const AdSdk::AdId shown = sdk.last_shown();
        // For an interstitial, failure and dismissal lead to the same action, so the first report
        // runs it and the second finds nothing left to do.
        emit sdk.ad_failed_to_show(shown, "first");
        emit sdk.ad_dismissed(shown);
        settle(answers);
        QCOMPARE(interstitial.ran, QStringList{"next"});
    }

    // Each closed ad gives up its place: only the one closed last still waits for a late reward.
    void closed_rewarded_ads_do_not_pile_up()
    {
        SimulatedAdSdk::Script script;
        script.reward = Reward::Never;
        ManualScheduler answers;
        SimulatedAdSdk sdk(script, answers);
        Rig rig(sdk);
        rig.ads.start();
        settle(answers);

        QList<AdSdk::AdId> shown;
        Actions actions;
        for (int i = 0; i < 4; ++i) {
            QVERIFY(rig.ads.is_rewarded_ready());
            rig.ads.show_rewarded(actions.reward(), actions.closed());
            shown << sdk.last_shown();
            // A closed ad without a reward keeps its entry until the reward comes or a later ad
            // closes. So the first show counts 1, and each later one counts 2: the ad on screen
            // and the one closed before it. The new close then drops the older entry, which brings
            // the count back to 1.
            QCOMPARE(rig.ads.ads_waiting(), i == 0 ? 1 : 2);
            settle(answers);
            QCOMPARE(rig.ads.ads_waiting(), 1);
        }
        QCOMPARE(actions.ran, (QStringList{"closed", "closed", "closed", "closed"}));
        // A reward reported late for an earlier ad finds nothing; the last one's still counts.
        emit sdk.reward_earned(shown.first());
        settle(answers);
        QCOMPARE(actions.ran.count("reward"), 0);
        // This reward uses up the last entry, so nothing is waiting afterwards.
        emit sdk.reward_earned(shown.last());
        settle(answers);
        QCOMPARE(actions.ran.count("reward"), 1);
        QCOMPARE(rig.ads.ads_waiting(), 0);
    }

    // With no ad to show, the closed action runs within the call and the reward action not at all.
    // The second comparison, after settle, shows that closed does not run again later.
    void rewarded_without_an_ad_closes_at_once()
    {
        ManualScheduler answers;
        SimulatedAdSdk sdk(answers);
        Rig rig(sdk, 0); // still in the grace period: nothing loaded
        QSignalSpy availability(&rig.ads, &Ads::rewarded_availability_changed);
        rig.ads.start();
        Actions actions;
        rig.ads.show_rewarded(actions.reward(), actions.closed());
        QCOMPARE(actions.ran, QStringList{"closed"});
        settle(answers);
        QCOMPARE(actions.ran, QStringList{"closed"});
        QCOMPARE(availability.count(), 0);
    }

    // Consent can be confirmed a second time while the network is still initialising. The service
    // has to remember that a start is under way; otherwise the second pass would call initialize
    // again.
    void second_consent_pass_while_starting_starts_once()
    {
        SimulatedAdSdk::Script script;
        script.status_after_update = Status::NotRequired;
        ManualScheduler answers;
        SimulatedAdSdk sdk(script, answers);
        // From here on replies wait until the test releases them, so it can choose their order.
        sdk.answers().set_holding(true);
        Rig rig(sdk);
        rig.ads.start();
        sdk.answers().release(); // the consent update
        settle(answers);
        QCOMPARE(count(sdk.calls(), "initialize"), 1);

        rig.ads.show_privacy_options();
        // Held now are the reply to initialize at index 0 and the closing of the privacy form at
        // index 1. Releasing index 1 first puts the second consent pass ahead of the finished
        // start.
        QCOMPARE(sdk.answers().held_count(), 2);
        sdk.answers().release(1); // the privacy form closes before the network has started
        settle(answers);
        QCOMPARE(count(sdk.calls(), "initialize"), 1);
        QVERIFY(!rig.ads.is_active());

        // Delivers the reply to initialize, and only this makes the service active.
        sdk.answers().release_all();
        settle(answers);
        QVERIFY(rig.ads.is_active());
        // Holding ends before the last release, so replies that were held in the meantime arrive
        // and later ones are not kept back.
        sdk.answers().set_holding(false);
        sdk.answers().release_all();
        settle(answers);

        // Once allowed, a further pass changes nothing.
        rig.ads.show_privacy_options();
        settle(answers);
        QCOMPARE(count(sdk.calls(), "initialize"), 1);
        QCOMPARE(count(sdk.calls(), "set_request_configuration"), 1);
        QCOMPARE(count(sdk.calls(), "load_ad interstitial"), 1);
    }

    // A refusal is not final: the status is looked at again after the privacy form, and Obtained
    // then starts the network and loads the ads without another call to start().
    void privacy_options_can_allow_ads_later()
    {
        SimulatedAdSdk::Script script;
        script.status_after_form = Status::Required; // declined on the consent form
        script.status_after_privacy_form = Status::Obtained;
        ManualScheduler answers;
        SimulatedAdSdk sdk(script, answers);
        Rig rig(sdk);
        rig.ads.start();
        settle(answers);
        QVERIFY(!rig.ads.is_active());
        QVERIFY(rig.ads.privacy_options_required());

        rig.ads.show_privacy_options();
        settle(answers);
        QVERIFY(rig.ads.is_active());
        QVERIFY(rig.ads.is_rewarded_ready());

        // The requirement is asked of the network anew, not remembered from the start, so a
        // changed script shows at once.
        sdk.script().privacy_options_required = false;
        QVERIFY(!rig.ads.privacy_options_required());
    }

    // A slot holds one ad. A newer one takes the place of the older, which has to be released then
    // because nothing could show it any more; the number of live ads stays at 2.
    void ad_loaded_into_a_full_slot_releases_the_old_one()
    {
        ManualScheduler answers;
        SimulatedAdSdk sdk(answers);
        Rig rig(sdk);
        rig.ads.start();
        settle(answers);
        const QList<AdSdk::AdId> before = sdk.live_ads();
        QCOMPARE(before.size(), 2);

        sdk.deliver_unrequested_ad(Kind::Interstitial);
        sdk.deliver_unrequested_ad(Kind::Rewarded);
        settle(answers);
        QCOMPARE(sdk.live_ads().size(), 2);
        for (AdSdk::AdId old : before)
            QVERIFY(!sdk.live_ads().contains(old));

        for (int i = 0; i < 3; ++i)
            rig.ads.record_round();
        Actions actions;
        rig.ads.show_interstitial_then(actions.next());
        // The shown ad is still live, so it is the new one and not one that was released.
        QVERIFY(sdk.live_ads().contains(sdk.last_shown()));
    }

    // The inner block destroys the Rig while the network object lives on, so the releases made
    // during destruction can still be seen.
    void ads_left_in_their_slots_are_released_at_the_end()
    {
        ManualScheduler answers;
        SimulatedAdSdk sdk(answers);
        {
            Rig rig(sdk);
            rig.ads.start();
            settle(answers);
            QCOMPARE(sdk.live_ads().size(), 2);
        }
        QVERIFY(sdk.live_ads().isEmpty());
    }

    void without_the_network_everything_passes_through_data()
    {
        QTest::addColumn<bool>("simulated");
        QTest::newRow("absent network") << false;
        QTest::newRow("simulated network not present") << true;
    }

    // Both kinds of missing network must behave alike. The Rig stands at the first launch, inside
    // the grace period, yet no timer is set because there is no network to start later. Actions
    // still run, so the game's flow does not depend on ads, and rounds are still counted.
    void without_the_network_everything_passes_through()
    {
        QFETCH(bool, simulated);
        SimulatedAdSdk::Script script;
        script.present = false;
        ManualScheduler answers;
        SimulatedAdSdk simulated_sdk(script, answers);
        zk::AbsentAdSdk absent_sdk;
        // The cast names the common base class, because the conditional operator does not find one
        // for two different derived types by itself.
        AdSdk &sdk = simulated ? static_cast<AdSdk &>(simulated_sdk) : absent_sdk;
        Rig rig(sdk, 0);
        QSignalSpy availability(&rig.ads, &Ads::rewarded_availability_changed);
        rig.ads.start();
        settle(answers);
        QVERIFY(rig.scheduler.delays().isEmpty());
        QVERIFY(rig.ads.is_in_grace_period());

        Actions actions;
        for (int i = 0; i < 5; ++i) {
            rig.ads.record_round();
            rig.ads.show_interstitial_then(actions.next());
        }
        rig.ads.show_rewarded(actions.reward(), actions.closed());
        rig.ads.show_privacy_options();
        // The action runs for all five requests, also from the third on, where the round count
        // alone would allow an ad.
        QCOMPARE(actions.ran, (QStringList{"next", "next", "next", "next", "next", "closed"}));
        QCOMPARE(rig.ads.pacing.rounds_this_session(), 5);
        QVERIFY(!rig.ads.is_active());
        QVERIFY(!rig.ads.is_rewarded_ready());
        QVERIFY(!rig.ads.privacy_options_required());
        settle(answers);
        QVERIFY(simulated_sdk.calls().isEmpty());
        QCOMPARE(availability.count(), 0);
    }
};

// The .moc file has to be included below because a class with Q_OBJECT is defined in this .cpp and
// not in a header.
QTEST_GUILESS_MAIN(TestAds)
#include "test_ads.moc"
