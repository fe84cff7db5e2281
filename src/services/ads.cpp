/*
 * Takes ads through consent, start-up, loading, showing and replacement. start() connects the
 * SDK's signals and asks for consent once the grace period is over; _after_consent initializes the
 * network when the status permits it, and _on_initialized loads one ad of each kind. A loaded ad
 * waits in its slot until a show call moves it, with its callbacks, into _showing; its close
 * releases it and loads the next of that kind. The SDK's answers are queued, so they arrive only
 * while this object's thread runs an event loop.
 */
#include "services/ads.h"

#include "core/scheduler.h"
#include "services/save_manager.h"
#include "zk/build_settings.h"

#include <utility>

namespace zk {

using AdKind = AdSdk::AdKind;
using ConsentStatus = AdSdk::ConsentStatus;

Ads::Ads(AdSdk &sdk, SaveManager &save, MsecClock running_ms, Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , _sdk(sdk)
    , _save(save)
    , _running_ms(std::move(running_ms))
    , _scheduler(scheduler)
{
}

Ads::~Ads()
{
    // Ads still waiting in their slots go back to the network's library.
    for (AdSdk::AdId id : {_interstitial, _rewarded}) {
        if (id != 0)
            _sdk.release_ad(id);
    }
}

void Ads::start()
{
    // A second pass would connect every signal again, and each answer would then be handled twice.
    if (_started)
        return;
    _started = true;
    _sdk_present = _sdk.is_present();
    if (!_sdk_present)
        return;

    // Queued even when the network answers on this thread, so no answer lands inside the call
    // that asked for it.
    constexpr auto queued = Qt::QueuedConnection;
    // The form is loaded only when one is available and consent is still required; otherwise the
    // status is judged at once.
    connect(&_sdk, &AdSdk::consent_info_updated, this, [this] {
        if (_sdk.is_consent_form_available() && _sdk.consent_status() == ConsentStatus::Required)
            _sdk.load_consent_form();
        else
            _after_consent();
    }, queued);
    // Failures take the same path as success, because _after_consent goes by the status the SDK
    // reports and not by how the request ended.
    connect(&_sdk, &AdSdk::consent_info_update_failed, this, &Ads::_after_consent, queued);
    connect(&_sdk, &AdSdk::consent_form_loaded, this, [this] { _sdk.show_consent_form(); }, queued);
    connect(&_sdk, &AdSdk::consent_form_load_failed, this, &Ads::_after_consent, queued);
    connect(&_sdk, &AdSdk::consent_form_dismissed, this, &Ads::_after_consent, queued);
    connect(&_sdk, &AdSdk::privacy_options_form_dismissed, this, &Ads::_after_consent, queued);
    connect(&_sdk, &AdSdk::initialization_complete, this, &Ads::_on_initialized, queued);
    connect(&_sdk, &AdSdk::ad_loaded, this, &Ads::_on_loaded, queued);
    connect(&_sdk, &AdSdk::ad_failed_to_load, this, &Ads::_on_load_failed, queued);
    connect(&_sdk, &AdSdk::ad_dismissed, this, [this](quint64 id) { _on_closed(id, true); }, queued);
    connect(&_sdk, &AdSdk::ad_failed_to_show, this, [this](quint64 id) { _on_closed(id, false); }, queued);
    connect(&_sdk, &AdSdk::reward_earned, this, &Ads::_on_reward, queued);

    // The remaining wait is in seconds and the scheduler is given milliseconds: 90 seconds left
    // become 90000. Zero or less means the period is over, and consent is asked for now.
    const qint64 grace_left = AdPacing::GRACE_SECONDS - _save.seconds_since_first_launch();
    if (grace_left > 0)
        _scheduler.call_after(grace_left * 1000, this, [this] { _gather_consent(); });
    else
        _gather_consent();
}

bool Ads::is_in_grace_period() const
{
    return AdPacing::in_grace_period(_save.seconds_since_first_launch());
}

bool Ads::is_active() const
{
    return _allowed;
}

void Ads::record_round()
{
    pacing.record_round();
}

void Ads::show_interstitial_then(std::function<void()> next)
{
    // Pacing counts in seconds, so 12500 ms become 12.5.
    const double now = double(_running_ms()) / 1000.0;
    if (!_allowed || _interstitial == 0 || !pacing.should_show(now)) {
        if (next)
            next();
        return;
    }
    // Emptying the slot first means a second call made before the replacement has loaded goes
    // straight to its own `next`. The entry must be in _showing before show_ad, since _on_closed
    // finds the callback there.
    const AdSdk::AdId id = std::exchange(_interstitial, 0);
    _showing.insert(id, Showing{AdKind::Interstitial, {}, std::move(next)});
    // Counted before showing, so an ad that then fails to show still spaces out the next one.
    pacing.mark_shown(now);
    _sdk.show_ad(id);
}

bool Ads::is_rewarded_ready() const
{
    return _allowed && _rewarded != 0;
}

void Ads::show_rewarded(std::function<void()> on_reward, std::function<void()> on_closed)
{
    if (!is_rewarded_ready()) {
        if (on_closed)
            on_closed();
        return;
    }
    const AdSdk::AdId id = std::exchange(_rewarded, 0);
    _showing.insert(id, Showing{AdKind::Rewarded, std::move(on_reward), std::move(on_closed)});
    // Sent after the slot is emptied, so a listener that calls is_rewarded_ready() already gets
    // false.
    emit rewarded_availability_changed(false);
    _sdk.show_ad(id);
}

bool Ads::privacy_options_required() const
{
    return _sdk_present && _sdk.privacy_options_required();
}

void Ads::show_privacy_options()
{
    if (_sdk_present)
        _sdk.show_privacy_options_form();
}

void Ads::_gather_consent()
{
    _sdk.request_consent_info_update(false);
}

void Ads::_after_consent()
{
    // A second pass while the network is still starting must not start it again.
    if (_allowed || _initializing)
        return;
    // Any other status ends the attempt here, with ads still off. Dismissing the privacy options
    // form leads back to this check, so consent given there can still start the network in the
    // same run.
    const ConsentStatus status = _sdk.consent_status();
    if (status != ConsentStatus::Obtained && status != ConsentStatus::NotRequired)
        return;
    _sdk.set_request_configuration(AdSdk::RequestConfiguration{});
    _initializing = true;
    _sdk.initialize();
}

void Ads::_on_initialized()
{
    // Accepts only the completion that _after_consent is waiting for, so a repeated one does not
    // load both ads again.
    if (!_initializing)
        return;
    _initializing = false;
    _allowed = true;
    _load(AdKind::Interstitial);
    _load(AdKind::Rewarded);
}

void Ads::_load(AdKind kind)
{
    _sdk.load_ad(kind, QString::fromUtf8(kind == AdKind::Interstitial ? build::INTERSTITIAL_UNIT_ID
                                                                        : build::REWARDED_UNIT_ID));
}

void Ads::_on_loaded(AdKind kind, AdSdk::AdId id)
{
    AdSdk::AdId &slot = kind == AdKind::Interstitial ? _interstitial : _rewarded;
    // The same ad reported twice must stop here, or the release below would give back the ad the
    // slot still holds.
    if (slot == id)
        return;
    // A slot holds one ad; one that is pushed out is given back rather than leaked.
    if (slot != 0)
        _sdk.release_ad(slot);
    slot = id;
    if (kind == AdKind::Rewarded)
        emit rewarded_availability_changed(true);
}

void Ads::_on_load_failed(AdKind kind, const QString &message)
{
    if (kind == AdKind::Interstitial)
        qWarning("Interstitial failed to load: %s", qUtf8Printable(message));
    else
        qWarning("Rewarded ad failed to load: %s", qUtf8Printable(message));
}

void Ads::_on_closed(AdSdk::AdId id, bool shown)
{
    const auto it = _showing.find(id);
    // An id without an entry has already been closed or was never shown from here. Returning keeps
    // on_closed from running twice.
    if (it == _showing.end())
        return;
    const AdKind kind = it->kind;
    // Moved out because the entry is erased before the callback runs. The callback comes last,
    // when the old ad is released and its replacement requested, so it may itself ask for another
    // ad.
    std::function<void()> on_closed = std::move(it->on_closed);
    // An ad that never showed earns no reward.
    if (shown && it->on_reward)
        _late_reward = LateReward{id, std::move(it->on_reward)};
    _showing.erase(it);
    _sdk.release_ad(id);
    _load(kind);
    if (on_closed)
        on_closed();
}

void Ads::_on_reward(AdSdk::AdId id)
{
    // There are two orders. If the reward comes first, the callback is taken from the _showing
    // entry, and the later close finds none to keep. If the close comes first, the entry is gone
    // and the callback waits in _late_reward under the same id. The exchange empties the source
    // either way, so a second report runs nothing. Id 0 is excluded because it marks an empty
    // _late_reward.
    std::function<void()> on_reward;
    if (const auto it = _showing.find(id); it != _showing.end())
        on_reward = std::exchange(it->on_reward, nullptr);
    else if (_late_reward.id == id && id != 0)
        on_reward = std::exchange(_late_reward, LateReward{}).on_reward;
    if (on_reward)
        on_reward();
}

} // namespace zk
