/*
 * Simulates a consent service whose state is a status, a privacy options requirement and a flag
 * for a completed update. requestInfoUpdate derives the first two from the region and any stored
 * answer, and must have succeeded before either form can appear. Both forms share showForm, whose
 * answer is stored before the caller hears of it. Completions are called from scheduler callbacks,
 * with an empty error meaning success.
 */
#include "engine/sdk/LocalConsent.h"

#include <cctype>

#include "engine/platform/PreferenceStore.h"
#include "engine/sdk/SdkContext.h"

namespace eng::sdk {

std::string_view toString(ConsentStatus s) {
    switch (s) {
        case ConsentStatus::Unknown: return "UNKNOWN";
        case ConsentStatus::NotRequired: return "NOT_REQUIRED";
        case ConsentStatus::Required: return "REQUIRED";
        case ConsentStatus::Obtained: return "OBTAINED";
    }
    return "?";
}

std::string_view toString(PrivacyOptionsRequirement s) {
    switch (s) {
        case PrivacyOptionsRequirement::Unknown: return "UNKNOWN";
        case PrivacyOptionsRequirement::NotRequired: return "NOT_REQUIRED";
        case PrivacyOptionsRequirement::Required: return "REQUIRED";
    }
    return "?";
}

namespace {

// A debug geography in the request overrides the configured region; Disabled leaves the configured
// one in force.
ConsentGeography regionOf(DebugGeography debug, ConsentGeography configured) {
    switch (debug) {
        case DebugGeography::Eea: return ConsentGeography::Eea;
        case DebugGeography::Other: return ConsentGeography::Other;
        case DebugGeography::NotRequired: return ConsentGeography::NotRequired;
        case DebugGeography::Disabled: break;
    }
    return configured;
}

std::string statusKeyText(ConsentStatus s) {
    std::string t(toString(s));
    // The cast matters because tolower is undefined for negative char values.
    for (char& c : t) c = char(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

}  // namespace

// Restores the status of an earlier run, so canRequestAds can be true before any update. Missing
// or unrecognised text leaves it Unknown. The privacy requirement and updated_ are not restored,
// so the forms still need an update in each run.
LocalConsent::LocalConsent(SdkContext& ctx) : ctx_(ctx) {
    std::string stored = ctx_.preferences().getString(kStatusKey);
    for (ConsentStatus s : {ConsentStatus::NotRequired, ConsentStatus::Required, ConsentStatus::Obtained})
        if (stored == statusKeyText(s)) status_ = s;
}

// Obtained means that the question was answered, not that the user agreed: store sets it for a
// refusal too.
bool LocalConsent::canRequestAds() const {
    return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired;
}

// The region and the failure setting are fixed when the call is made, while the stored answer is
// looked up when the delay ends. A failed update leaves the state as it was.
void LocalConsent::requestInfoUpdate(const ConsentRequestParameters& params, Completion done) {
    const ConsentSettings& s = ctx_.settings.consent;
    ConsentGeography region = regionOf(params.debugGeography, s.geography);
    ctx_.scheduler.after(s.updateDelaySeconds, [this, region, done = std::move(done), fails = s.updateFails] {
        if (fails) {
            if (done) done(FormError{1, "Consent information update failed (stand-in setting)"});
            return;
        }
        bool answered = ctx_.preferences().hasKey(kAnswerKey);
        // In the Eea region a stored "decline" gives Obtained just as "consent" does, so the form
        // is not required again.
        if (region == ConsentGeography::Eea)
            status_ = answered ? ConsentStatus::Obtained : ConsentStatus::Required;
        else
            status_ = ConsentStatus::NotRequired;
        // Separate from the status: the Other region needs no consent form but still offers
        // privacy options.
        privacy_ = region == ConsentGeography::NotRequired ? PrivacyOptionsRequirement::NotRequired
                                                          : PrivacyOptionsRequirement::Required;
        updated_ = true;
        ctx_.preferences().setString(kStatusKey, statusKeyText(status_));
        if (done) done(std::nullopt);
    });
}

void LocalConsent::loadAndShowConsentFormIfRequired(Completion done) {
    ctx_.scheduler.after(0, [this, done = std::move(done)] {
        auto finish = [&done](std::optional<FormError> e) {
            if (done) done(e);
        };
        if (!updated_) return finish(FormError{2, "Consent information has not been updated"});
        // No form being needed counts as success, so callers can make this call at every start.
        if (status_ != ConsentStatus::Required) return finish(std::nullopt);
        if (ctx_.settings.consent.formFails) return finish(FormError{3, "The consent form failed to load (stand-in setting)"});
        showForm("Consent", done);
    });
}

void LocalConsent::showPrivacyOptionsForm(Completion done) {
    ctx_.scheduler.after(0, [this, done = std::move(done)] {
        auto finish = [&done](std::optional<FormError> e) {
            if (done) done(e);
        };
        // The requirement is Unknown until an update has succeeded, so this also refuses calls
        // made before one.
        if (privacy_ != PrivacyOptionsRequirement::Required)
            return finish(FormError{4, "Privacy options are not required"});
        if (ctx_.settings.consent.formFails) return finish(FormError{3, "The privacy options form failed to load (stand-in setting)"});
        showForm("Privacy options", done);
    });
}

// done is copied into onAnswer and kept here as well, because the request is moved away before the
// failure path needs it.
void LocalConsent::showForm(const char* title, Completion done) {
    SdkOverlay::FormRequest request;
    request.title = title;
    request.body = "This test app and its partners use data to show advertisements. Do you agree?";
    request.buttons = {"Consent", "Do not consent"};
    request.onAnswer = [this, done](int button) {
        // Stored first, so that the completion already sees the new status.
        store(button == 0);
        ctx_.scheduler.after(0, [done] {
            if (done) done(std::nullopt);
        });
    };
    if (!ctx_.overlay.openForm(std::move(request))) {
        ctx_.scheduler.after(0, [done] {
            if (done) done(FormError{5, "Another form or advertisement is on screen"});
        });
        return;
    }
    // Must follow a successful openForm, since answerLater reads the form that is on screen.
    answerLater(ctx_.settings.consent.autoAnswer);
}

void LocalConsent::answerLater(FormAnswer answer) {
    if (answer == FormAnswer::None) return;
    const FormView* shown = &*ctx_.overlay.form();
    // Copied, because the form may be gone by the time the callback compares titles.
    std::string title = shown->title;
    ctx_.scheduler.after(ctx_.settings.consent.autoAnswerSeconds, [this, answer, title] {
        // Only the form it was meant for: it may have been answered by hand meanwhile.
        const auto& form = ctx_.overlay.form();
        if (form && form->title == title) ctx_.overlay.answerForm(answer == FormAnswer::Consent ? 0 : 1);
    });
}

void LocalConsent::store(bool consented) {
    ctx_.preferences().setString(kAnswerKey, consented ? "consent" : "decline");
    status_ = ConsentStatus::Obtained;
    ctx_.preferences().setString(kStatusKey, statusKeyText(status_));
    ctx_.info(std::string("sdk: consent answered: ") + (consented ? "consent" : "decline"));
}

// Forgets the answer and the cleared update flag blocks the consent form until the next
// requestInfoUpdate, which in the Eea region gives Required again.
void LocalConsent::reset() {
    ctx_.preferences().deleteKey(kAnswerKey);
    ctx_.preferences().deleteKey(kStatusKey);
    status_ = ConsentStatus::Unknown;
    privacy_ = PrivacyOptionsRequirement::Unknown;
    updated_ = false;
}

}  // namespace eng::sdk
