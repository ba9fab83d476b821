/*
 * Looks up the social SDK when the component is created and reports the app's activation, at once
 * if the SDK is already initialized and otherwise from InitCallback().
 */
#include "game/services/FacebookManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/sdk/SdkServices.h"

namespace game {

namespace {
eng::sdk::SocialPlatform* social(eng::World& w) {
    auto* sdk = eng::sdk::SdkServices::of(w);
    return sdk ? &sdk->socialPlatform() : nullptr;
}
}  // namespace

void FacebookManager::onCreated() {
    world().dontDestroyOnLoad(gameObject());
    auto* sdk = social(world());
    if (!sdk) return;
    if (sdk->isInitialized()) {
        sdk->activateApp();
        return;
    }
    // The callbacks hold a handle, so one that arrives after the component is gone does nothing.
    auto self = handle<FacebookManager>();
    sdk->initialize([self] { if (self) self->InitCallback(); },
                    [self](bool shown) { if (self) self->OnHideGame(shown); });
}

void FacebookManager::InitCallback() {
    auto* sdk = social(world());
    // The callback alone doesn't mean success, so the SDK's state is asked again before
    // activating.
    if (sdk && sdk->isInitialized()) sdk->activateApp();
    else eng::log::error("Failed to Initialize the Facebook SDK");
}

void FacebookManager::OnHideGame(bool isGameShown) { world().clock().setTimeScale(isGameShown ? 1.0f : 0.0f); }

}  // namespace game
