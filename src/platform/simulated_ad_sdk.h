#pragma once

#include "platform/ad_sdk.h"
#include "platform/scripted_answers.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

namespace zk {

// A scripted ad network and consent platform for tests and for trying the ad paths on a desktop.
// Answers come later through the scheduler after the script's delay, or wait while holding is on
// until a test releases them, in any order.
class SimulatedAdSdk final : public AdSdk
{
    Q_OBJECT

public:
    enum class RewardReport { BeforeClose, AfterClose, Never };
    // What the stand-in has on display while it waits for the player.
    enum class Showing { Nothing, ConsentForm, PrivacyForm, Interstitial, Rewarded };
    Q_ENUM(Showing)

    struct Script
    {
        bool present = true;
        ConsentStatus status_at_start = ConsentStatus::Unknown;
        QString consent_update_error; // non-empty: the update fails with it
        ConsentStatus status_after_update = ConsentStatus::Required;
        bool form_available = true;
        QString form_load_error;      // non-empty: the form fails to load with it
        QString form_dismiss_error;   // the consent form closes with this error
        ConsentStatus status_after_form = ConsentStatus::Obtained;
        bool privacy_options_required = true;
        ConsentStatus status_after_privacy_form = ConsentStatus::Obtained;
        bool initialization_completes = true;
        QString interstitial_load_error; // non-empty: interstitials fail to load with it
        QString rewarded_load_error;
        QString show_error;              // non-empty: ads fail to show with it
        RewardReport reward = RewardReport::BeforeClose;
        int answer_delay_ms = 0;
        int ad_show_ms = 0; // how long a shown ad stays before it is closed
        // Forms and shown ads stay on display until the player answers or closes them, instead
        // of answering by themselves.
        bool waits_for_player = false;
    };

    // For trying the ad paths by hand: consent needed and asked on a form the player answers, ads
    // that load a moment after their call, stay until the player closes them and reward before
    // they close.
    static Script friendly_script();

    // Answers arrive through `answers`, the app's scheduler or a test's.
    explicit SimulatedAdSdk(Scheduler &answers, QObject *parent = nullptr);
    SimulatedAdSdk(Script script, Scheduler &answers, QObject *parent = nullptr);

    Script &script() { return _script; }

    // Tests hold answers here and release them in any order.
    ScriptedAnswers &answers() { return _answers; }

    // What the game asked for, one entry per call, without unit ids.
    const QStringList &calls() const { return _calls; }
    std::optional<RequestConfiguration> configuration() const { return _configuration; }
    QString last_unit_id(AdKind kind) const;
    // Ads loaded and not yet released.
    QList<AdId> live_ads() const;
    AdId last_shown() const { return _last_shown; }
    // An ad that arrives without a load having been asked for, as a late or repeated answer would.
    void deliver_unrequested_ad(AdKind kind);

    // With waits_for_player: the form or ad on display, and the player's answers to it.
    Showing showing() const { return _showing; }
    // The consent or privacy form: consent given, or refused (ads stay off).
    void answer_form(bool consent);
    // The ad: closed, a rewarded one after its reward.
    void close_ad();

    bool is_present() const override;
    void request_consent_info_update(bool under_age_of_consent) override;
    ConsentStatus consent_status() const override;
    bool is_consent_form_available() const override;
    bool privacy_options_required() const override;
    void load_consent_form() override;
    void show_consent_form() override;
    void show_privacy_options_form() override;
    void set_request_configuration(const RequestConfiguration &configuration) override;
    void initialize() override;
    void load_ad(AdKind kind, const QString &unit_id) override;
    void show_ad(AdId id) override;
    void release_ad(AdId id) override;

signals:
    void showing_changed();

private:
    void set_showing(Showing showing);
    void answer(std::function<void()> deliver, int delay_ms = -1);

    Script _script;
    ConsentStatus _status;
    bool _form_loaded = false;
    ScriptedAnswers _answers;
    QStringList _calls;
    std::optional<RequestConfiguration> _configuration;
    QString _interstitial_unit;
    QString _rewarded_unit;
    AdId _next_id = 1;
    QHash<AdId, AdKind> _live;
    QSet<AdId> _shown;
    AdId _last_shown = 0;
    Showing _showing = Showing::Nothing;
};

} // namespace zk
