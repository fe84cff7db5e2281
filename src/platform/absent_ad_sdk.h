#pragma once

#include "platform/ad_sdk.h"

namespace zk {

// No ad network (a desktop, or a phone build without it): nothing is present and nothing answers.
class AbsentAdSdk final : public AdSdk
{
    Q_OBJECT

public:
    using AdSdk::AdSdk;

    bool is_present() const override { return false; }
    void request_consent_info_update(bool) override {}
    ConsentStatus consent_status() const override { return ConsentStatus::Unknown; }
    bool is_consent_form_available() const override { return false; }
    bool privacy_options_required() const override { return false; }
    void load_consent_form() override {}
    void show_consent_form() override {}
    void show_privacy_options_form() override {}
    void set_request_configuration(const RequestConfiguration &) override {}
    void initialize() override {}
    void load_ad(AdKind, const QString &) override {}
    void show_ad(AdId) override {}
    void release_ad(AdId) override {}
};

} // namespace zk
