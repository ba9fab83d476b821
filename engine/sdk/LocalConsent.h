// The local stand-in of the consent service. The region comes from the settings (or the
// request's debug geography): "eea" requires the consent form and offers privacy options,
// "other" offers privacy options only, "not_required" neither. Forms appear on the
// SdkOverlay with two buttons, "Consent" (index 0) and "Do not consent" (index 1), and can
// answer themselves after a delay (settings). The answer is stored in the preferences under
// "sdk.consent.answer" ("consent" / "decline"), the status under "sdk.consent.status".
#pragma once

#include "engine/sdk/ConsentService.h"

namespace eng::sdk {

struct SdkContext;
enum class FormAnswer;

class LocalConsent final : public ConsentService {
public:
    static constexpr const char* kAnswerKey = "sdk.consent.answer";
    static constexpr const char* kStatusKey = "sdk.consent.status";

    explicit LocalConsent(SdkContext& ctx);

    void requestInfoUpdate(const ConsentRequestParameters& params, Completion done) override;
    bool canRequestAds() const override;
    ConsentStatus consentStatus() const override { return status_; }
    PrivacyOptionsRequirement privacyOptionsRequirement() const override { return privacy_; }
    void loadAndShowConsentFormIfRequired(Completion done) override;
    void showPrivacyOptionsForm(Completion done) override;
    void reset() override;

private:
    void showForm(const char* title, Completion done);
    void store(bool consented);
    void answerLater(FormAnswer answer);

    SdkContext& ctx_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    PrivacyOptionsRequirement privacy_ = PrivacyOptionsRequirement::Unknown;
    bool updated_ = false;
};

}  // namespace eng::sdk
