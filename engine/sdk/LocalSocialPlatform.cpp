/*
 * Answers initialisation through the scheduler, reports covering of the game through the stored
 * onHideGame_ callback, and journals activations.
 */
#include "engine/sdk/LocalSocialPlatform.h"

#include "engine/sdk/SdkContext.h"

namespace eng::sdk {

LocalSocialPlatform::LocalSocialPlatform(SdkContext& ctx) : ctx_(ctx), journal_(ctx, "social.jsonl", "social: ") {}

void LocalSocialPlatform::initialize(std::function<void()> onInit, std::function<void(bool)> onHideGame) {
    const SocialPlatformSettings& s = ctx_.settings.socialPlatform;
    onHideGame_ = std::move(onHideGame);
    ctx_.scheduler.after(s.initDelaySeconds, [this, onInit = std::move(onInit), fails = s.initFails] {
        initialized_ = !fails;
        // Runs after a failed start too, so the caller must check isInitialized().
        if (onInit) onInit();
    });
    // A negative value turns the covering off; otherwise it happens even when initialisation
    // fails.
    if (s.coverAfterSeconds < 0) return;
    ctx_.scheduler.after(s.initDelaySeconds + s.coverAfterSeconds, [this, length = s.coverSeconds] {
        cover(true);
        ctx_.scheduler.after(length, [this] { cover(false); });
    });
}

void LocalSocialPlatform::activateApp() {
    ++activations_;
    nlohmann::ordered_json record;
    record["event"] = "activate_app";
    journal_.write(record, "app activated");
}

void LocalSocialPlatform::cover(bool covered) {
    // Inverted because the callback takes whether the game is shown.
    if (onHideGame_) onHideGame_(!covered);
}

}  // namespace eng::sdk
