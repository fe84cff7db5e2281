/*
 * Acts out an ad network and its consent forms from a Script. Requests are noted in _calls, and
 * their outcome goes out as a signal through ScriptedAnswers, after the asking call has returned.
 * When the script waits for the player, a successful show call just sets _showing, and
 * answer_form() or close_ad() later supplies the answer. An ad gets its id on loading, stays in
 * _live until released, and can be shown once in between.
 */
#include "platform/simulated_ad_sdk.h"

#include <QLoggingCategory>

#include <algorithm>

namespace zk {

namespace {
Q_LOGGING_CATEGORY(simulated_ads, "zk.simulated.ads", QtWarningMsg)

const char *kind_name(AdSdk::AdKind kind)
{
    return kind == AdSdk::AdKind::Interstitial ? "interstitial" : "rewarded";
}
} // namespace

// For play by a person: answers take 300 ms, and forms and ads stay open until they are closed by
// hand. Everything else keeps the Script defaults.
SimulatedAdSdk::Script SimulatedAdSdk::friendly_script()
{
    Script script;
    script.answer_delay_ms = 300;
    script.waits_for_player = true;
    return script;
}

SimulatedAdSdk::SimulatedAdSdk(Scheduler &answers, QObject *parent)
    : SimulatedAdSdk(Script{}, answers, parent)
{
}

// The starting status is read from _script because the parameter has already been moved from, so
// _script must stay declared before _status.
SimulatedAdSdk::SimulatedAdSdk(Script script, Scheduler &answers, QObject *parent)
    : AdSdk(parent)
    , _script(std::move(script))
    , _status(_script.status_at_start)
    , _answers(this, answers)
{
}

// A negative delay stands for the script's own, while zero is kept. With a script delay of 300, -1
// becomes 300 and 0 stays 0.
void SimulatedAdSdk::answer(std::function<void()> deliver, int delay_ms)
{
    _answers.answer(std::move(deliver), delay_ms < 0 ? _script.answer_delay_ms : delay_ms);
}

QString SimulatedAdSdk::last_unit_id(AdKind kind) const
{
    return kind == AdKind::Interstitial ? _interstitial_unit : _rewarded_unit;
}

// Ids rise with each loaded ad, so sorting lists the ads in loading order.
QList<SimulatedAdSdk::AdId> SimulatedAdSdk::live_ads() const
{
    QList<AdId> ids = _live.keys();
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool SimulatedAdSdk::is_present() const
{
    return _script.present;
}

void SimulatedAdSdk::request_consent_info_update(bool under_age_of_consent)
{
    _calls << QStringLiteral("request_consent_info_update under_age=%1").arg(under_age_of_consent);
    // The status changes on delivery, so consent_status() still gives the old value right after
    // the request. A scripted error leaves it untouched.
    answer([this] {
        if (!_script.consent_update_error.isEmpty()) {
            emit consent_info_update_failed(_script.consent_update_error);
            return;
        }
        _status = _script.status_after_update;
        emit consent_info_updated();
    });
}

AdSdk::ConsentStatus SimulatedAdSdk::consent_status() const
{
    return _status;
}

bool SimulatedAdSdk::is_consent_form_available() const
{
    return _script.form_available;
}

bool SimulatedAdSdk::privacy_options_required() const
{
    return _script.privacy_options_required;
}

void SimulatedAdSdk::load_consent_form()
{
    _calls << QStringLiteral("load_consent_form");
    answer([this] {
        if (!_script.form_load_error.isEmpty()) {
            emit consent_form_load_failed(_script.form_load_error);
            return;
        }
        // Set before the signal, so a listener can show the form straight from its handler.
        _form_loaded = true;
        emit consent_form_loaded();
    });
}

void SimulatedAdSdk::show_consent_form()
{
    _calls << QStringLiteral("show_consent_form");
    if (!_form_loaded) {
        answer([this] { emit consent_form_dismissed(QStringLiteral("No consent form is loaded.")); });
        return;
    }
    // One load serves one showing; showing again without another load is answered with a dismissal
    // that carries an error.
    _form_loaded = false;
    qCInfo(simulated_ads) << "consent form shown";
    // No answer is queued here. The form counts as open until answer_form() is called, which also
    // settles the status.
    if (_script.waits_for_player) {
        set_showing(Showing::ConsentForm);
        return;
    }
    answer([this] {
        _status = _script.status_after_form;
        emit consent_form_dismissed(_script.form_dismiss_error);
    });
}

// Unlike the consent form, this one needs no loading first.
void SimulatedAdSdk::show_privacy_options_form()
{
    _calls << QStringLiteral("show_privacy_options_form");
    qCInfo(simulated_ads) << "privacy options form shown";
    if (_script.waits_for_player) {
        set_showing(Showing::PrivacyForm);
        return;
    }
    answer([this] {
        _status = _script.status_after_privacy_form;
        emit privacy_options_form_dismissed(QString());
    });
}

void SimulatedAdSdk::set_request_configuration(const RequestConfiguration &configuration)
{
    _calls << QStringLiteral("set_request_configuration");
    _configuration = configuration;
}

void SimulatedAdSdk::initialize()
{
    _calls << QStringLiteral("initialize");
    // Otherwise the request stays without any answer, which lets a caller's handling of a silent
    // network be tried.
    if (_script.initialization_completes)
        answer([this] { emit initialization_complete(); });
}

// The unit id is stored at once, but the outcome is worked out when the answer is delivered.
void SimulatedAdSdk::load_ad(AdKind kind, const QString &unit_id)
{
    _calls << QStringLiteral("load_ad %1").arg(QLatin1String(kind_name(kind)));
    (kind == AdKind::Interstitial ? _interstitial_unit : _rewarded_unit) = unit_id;
    answer([this, kind] {
        const QString &error = kind == AdKind::Interstitial ? _script.interstitial_load_error
                                                            : _script.rewarded_load_error;
        if (!error.isEmpty()) {
            emit ad_failed_to_load(kind, error);
            return;
        }
        // Ids are taken on delivery, so a failed load uses none up.
        const AdId id = _next_id++;
        _live.insert(id, kind);
        qCInfo(simulated_ads) << kind_name(kind) << "ad" << id << "loaded";
        emit ad_loaded(kind, id);
    });
}

// Sends ad_loaded without a load_ad() before it. It ignores the scripted load errors and leaves no
// entry in _calls.
void SimulatedAdSdk::deliver_unrequested_ad(AdKind kind)
{
    answer([this, kind] {
        const AdId id = _next_id++;
        _live.insert(id, kind);
        emit ad_loaded(kind, id);
    });
}

void SimulatedAdSdk::show_ad(AdId id)
{
    _calls << QStringLiteral("show_ad");
    _last_shown = id;
    // An id stays in _shown for good, so a second showing fails even if the ad has not been
    // released.
    if (!_live.contains(id) || _shown.contains(id)) {
        answer([this, id] { emit ad_failed_to_show(id, QStringLiteral("The ad was already shown or released.")); });
        return;
    }
    // Checked before the id enters _shown, so a scripted failure does not use the ad up.
    if (!_script.show_error.isEmpty()) {
        answer([this, id] { emit ad_failed_to_show(id, _script.show_error); });
        return;
    }
    _shown.insert(id);
    qCInfo(simulated_ads) << "ad" << id << "shown";
    const bool rewarded = _live.value(id) == AdKind::Rewarded;
    if (_script.waits_for_player) {
        set_showing(rewarded ? Showing::Rewarded : Showing::Interstitial);
        return;
    }
    const auto reward = [this, id] { emit reward_earned(id); };
    const auto close = [this, id] { emit ad_dismissed(id); };
    // Reward and close are given the same delay, so their order rests on the scheduler running
    // equal delays in the order they were asked. An interstitial gets the close alone.
    if (rewarded && _script.reward == RewardReport::BeforeClose)
        answer(reward, _script.ad_show_ms);
    answer(close, _script.ad_show_ms);
    if (rewarded && _script.reward == RewardReport::AfterClose)
        answer(reward, _script.ad_show_ms);
}

// Does nothing unless a form is open. Consent leads to the status scripted for that form, refusal
// to Required in both cases.
void SimulatedAdSdk::answer_form(bool consent)
{
    // Copied because _showing is reset below, before the delayed answer needs to know which form
    // it was.
    const Showing form = _showing;
    if (form != Showing::ConsentForm && form != Showing::PrivacyForm)
        return;
    qCInfo(simulated_ads) << (consent ? "consent given" : "consent refused");
    set_showing(Showing::Nothing);
    answer([this, form, consent] {
        if (form == Showing::ConsentForm) {
            _status = consent ? _script.status_after_form : ConsentStatus::Required;
            emit consent_form_dismissed(_script.form_dismiss_error);
        } else {
            _status = consent ? _script.status_after_privacy_form : ConsentStatus::Required;
            emit privacy_options_form_dismissed(QString());
        }
    }, 0);
}

// The player's side of show_ad(): it queues the same signals in the same order, but with no delay,
// since the player has already spent the showing time.
void SimulatedAdSdk::close_ad()
{
    if (_showing != Showing::Interstitial && _showing != Showing::Rewarded)
        return;
    const bool rewarded = _showing == Showing::Rewarded;
    const AdId id = _last_shown;
    set_showing(Showing::Nothing);
    qCInfo(simulated_ads) << "ad" << id << "closed";
    if (rewarded && _script.reward == RewardReport::BeforeClose)
        answer([this, id] { emit reward_earned(id); }, 0);
    answer([this, id] { emit ad_dismissed(id); }, 0);
    if (rewarded && _script.reward == RewardReport::AfterClose)
        answer([this, id] { emit reward_earned(id); }, 0);
}

void SimulatedAdSdk::set_showing(Showing showing)
{
    if (_showing == showing)
        return;
    // Stored before the signal, so listeners read the new value; setting the same value again
    // signals nothing.
    _showing = showing;
    emit showing_changed();
}

void SimulatedAdSdk::release_ad(AdId id)
{
    _calls << QStringLiteral("release_ad");
    // The id is not given out again, so a later show_ad() with it is answered by
    // ad_failed_to_show.
    _live.remove(id);
}

} // namespace zk
