/*
 * Connects the game to the SDK's attribution service, which service() looks up afresh for each
 * use. Init() registers four callbacks that lead back to this component, where the received text
 * is written to the service's own log. devKey and appID must be set before Init(), which reads
 * them when it initializes the service.
 */
#include "game/services/AppsFlyerManager.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/sdk/SdkServices.h"

namespace game {

eng::sdk::Attribution* AppsFlyerManager::service() const {
    auto* sdk = eng::sdk::SdkServices::of(world());
    return sdk ? &sdk->attribution() : nullptr;
}

void AppsFlyerManager::Init() {
    auto* attribution = service();
    // Without a service nothing is registered or started, and nothing here tries again; another
    // Init() call is needed.
    if (!attribution) {
        eng::log::warn("AppsFlyerManager: no attribution service to start");
        return;
    }
    // Each callback holds a handle, so a callback that arrives after this component is
    // gone does nothing.
    auto self = handle<AppsFlyerManager>();
    eng::sdk::ConversionCallbacks callbacks;
    callbacks.onConversionDataSuccess = [self](const std::string& t) {
        if (self) self->onConversionDataSuccess(t);
    };
    callbacks.onConversionDataFail = [self](const std::string& t) {
        if (self) self->onConversionDataFail(t);
    };
    callbacks.onAppOpenAttribution = [self](const std::string& t) {
        if (self) self->onAppOpenAttribution(t);
    };
    callbacks.onAppOpenAttributionFailure = [self](const std::string& t) {
        if (self) self->onAppOpenAttributionFailure(t);
    };
    // Initializing comes before start(), so the listeners are handed over before the service is
    // started. `callbacks` is moved from and must not be used afterwards.
    attribution->initialize(devKey, appID, std::move(callbacks));
    attribution->start();
}

// Unlike Init(), this drops the event without a warning when there is no service.
void AppsFlyerManager::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    if (auto* attribution = service()) attribution->sendEvent(name, values);
}

void AppsFlyerManager::onConversionDataSuccess(const std::string& conversionData) {
    if (auto* a = service()) a->log("onConversionDataSuccess", conversionData);
    (void)eng::sdk::Attribution::callbackTextToValues(conversionData);  // parsed, not used
}

void AppsFlyerManager::onConversionDataFail(const std::string& error) {
    if (auto* a = service()) a->log("onConversionDataFail", error);
}

void AppsFlyerManager::onAppOpenAttribution(const std::string& attributionData) {
    if (auto* a = service()) a->log("onAppOpenAttribution", attributionData);
    (void)eng::sdk::Attribution::callbackTextToValues(attributionData);  // parsed, not used
}

void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error) {
    if (auto* a = service()) a->log("onAppOpenAttributionFailure", error);
}

}  // namespace game
