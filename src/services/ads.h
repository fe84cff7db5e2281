#pragma once

#include "core/ad_pacing.h"
#include "platform/ad_sdk.h"
#include "services/qml_singleton.h"

#include <QHash>
#include <QObject>

#include <functional>

namespace zk {

class SaveManager;
class Scheduler;

// The ad layer: waits out the grace period after the first launch, gathers consent, starts the ad
// network and keeps one interstitial and one rewarded ad loaded. Without the network every call
// takes its path without an ad at once.
class Ads : public QObject
{
    Q_OBJECT

public:
    // The app's running time in milliseconds.
    using MsecClock = std::function<qint64()>;

    Ads(AdSdk &sdk, SaveManager &save, MsecClock running_ms, Scheduler &scheduler, QObject *parent = nullptr);
    ~Ads() override;

    // Called once by the composition root, after the save store has anchored the first launch.
    void start();

    // The pacing counters of this run; never saved.
    AdPacing pacing;

    Q_INVOKABLE bool is_in_grace_period() const;
    Q_INVOKABLE bool is_active() const;
    Q_INVOKABLE void record_round();
    // Runs `next` when the interstitial closes, or at once when none is due; exactly once.
    void show_interstitial_then(std::function<void()> next);
    Q_INVOKABLE bool is_rewarded_ready() const;
    // `on_reward` runs when the reward is earned, even if that is reported after the close;
    // `on_closed` runs when the ad is gone, or at once when none is ready. Each at most once.
    void show_rewarded(std::function<void()> on_reward, std::function<void()> on_closed);
    Q_INVOKABLE bool privacy_options_required() const;
    Q_INVOKABLE void show_privacy_options();

    // Ads whose actions are still waiting: those showing now, and the last rewarded ad closed
    // before its reward was reported.
    int ads_waiting() const { return int(_showing.size()) + (_late_reward.id != 0 ? 1 : 0); }

signals:
    void rewarded_availability_changed(bool available);

private:
    struct Showing
    {
        AdSdk::AdKind kind;
        std::function<void()> on_reward;
        std::function<void()> on_closed;
    };

    struct LateReward
    {
        AdSdk::AdId id = 0;
        std::function<void()> on_reward;
    };

    void _gather_consent();
    void _after_consent();
    void _on_initialized();
    void _load(AdSdk::AdKind kind);
    void _on_loaded(AdSdk::AdKind kind, AdSdk::AdId id);
    void _on_load_failed(AdSdk::AdKind kind, const QString &message);
    void _on_closed(AdSdk::AdId id, bool shown);
    void _on_reward(AdSdk::AdId id);

    AdSdk &_sdk;
    SaveManager &_save;
    MsecClock _running_ms;
    Scheduler &_scheduler;
    bool _started = false;
    bool _sdk_present = false;
    bool _allowed = false;
    bool _initializing = false;
    AdSdk::AdId _interstitial = 0;
    AdSdk::AdId _rewarded = 0;
    // Ads taken out of their slot, until their actions have run.
    QHash<AdSdk::AdId, Showing> _showing;
    // A reward may be reported after its ad closed; only the ad closed last waits for it, so
    // ads closed without one do not pile up for the rest of the run.
    LateReward _late_reward;
};

ZK_QML_SINGLETON_INSTANCE(Ads)

} // namespace zk
