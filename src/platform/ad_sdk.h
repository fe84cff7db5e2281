#pragma once

#include <QObject>
#include <QString>

namespace zk {

// The phone's ad network together with its consent platform, reduced to the calls the game makes
// and the answers it relies on. Every answer is a signal of this object, which lives on the UI
// thread; an implementation may emit from any thread, and the ad service connects queued, so
// answers always arrive later through the UI thread's event loop, never inside the call that asked.
class AdSdk : public QObject
{
    Q_OBJECT

public:
    // Anything but the three decided values means consent is not decided yet.
    enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
    Q_ENUM(ConsentStatus)
    enum class AdKind { Interstitial, Rewarded };
    Q_ENUM(AdKind)
    enum class ContentRating { G, PG, T, MA };
    Q_ENUM(ContentRating)

    // Names one loaded ad from its load until it is released; 0 names none.
    using AdId = quint64;

    struct RequestConfiguration
    {
        bool child_directed = false;
        bool under_age_of_consent = false;
        ContentRating max_content_rating = ContentRating::T;
    };

    explicit AdSdk(QObject *parent = nullptr);

    // True only on a phone whose build carries the ad network.
    virtual bool is_present() const = 0;

    // Answers consent_info_updated or consent_info_update_failed.
    virtual void request_consent_info_update(bool under_age_of_consent) = 0;
    virtual ConsentStatus consent_status() const = 0;
    virtual bool is_consent_form_available() const = 0;
    virtual bool privacy_options_required() const = 0;
    // Answers consent_form_loaded or consent_form_load_failed.
    virtual void load_consent_form() = 0;
    // Shows the loaded form; answers consent_form_dismissed.
    virtual void show_consent_form() = 0;
    // Answers privacy_options_form_dismissed.
    virtual void show_privacy_options_form() = 0;

    virtual void set_request_configuration(const RequestConfiguration &configuration) = 0;
    // Answers initialization_complete.
    virtual void initialize() = 0;

    // Answers ad_loaded or ad_failed_to_load for that kind.
    virtual void load_ad(AdKind kind, const QString &unit_id) = 0;
    // Answers ad_dismissed or ad_failed_to_show; a rewarded ad may also answer reward_earned,
    // before or after its dismissal.
    virtual void show_ad(AdId id) = 0;
    // The ad is not used again; its memory goes back to the network's library.
    virtual void release_ad(AdId id) = 0;

signals:
    void consent_info_updated();
    void consent_info_update_failed(const QString &message);
    void consent_form_loaded();
    void consent_form_load_failed(const QString &message);
    // `error` is empty when the form closed without one.
    void consent_form_dismissed(const QString &error);
    void privacy_options_form_dismissed(const QString &error);
    void initialization_complete();
    void ad_loaded(zk::AdSdk::AdKind kind, quint64 id);
    void ad_failed_to_load(zk::AdSdk::AdKind kind, const QString &message);
    void ad_dismissed(quint64 id);
    void ad_failed_to_show(quint64 id, const QString &message);
    void reward_earned(quint64 id);
};

} // namespace zk
