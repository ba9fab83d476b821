// Starts the attribution service once the ad mediation service is ready (AdsManager calls
// Init()), listens to its conversion callbacks, and is the game's way to send it in-app
// events. The developer key and app identifier are deployment data, set by the wiring.
#pragma once

#include <map>
#include <string>

#include "engine/core/World.h"
#include "engine/core/Component.h"
#include "engine/base/Handle.h"

namespace eng::sdk {
class Attribution;
}

namespace game {

class AppsFlyerManager : public eng::Component {
public:
    static AppsFlyerManager* Instance() { return eng::currentService<AppsFlyerManager>(); }

    std::string devKey;  // the attribution developer key (deployment data)
    std::string appID;   // the app identifier handed to the service (deployment data)

    // Initialises the attribution service with this component as conversion listener, then
    // starts it.
    void Init();
    // An in-app event by name with optional text values.
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values = {});

    // Conversion callbacks, called by the attribution service.
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

protected:
    void onCreated() override { world().services().provide<AppsFlyerManager>(*this); }
    void onDestroy() override {
        world().services().withdraw(this);
    }

private:
    eng::sdk::Attribution* service() const;

};

}  // namespace game
