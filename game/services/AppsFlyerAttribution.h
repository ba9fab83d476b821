// The flow's attribution slot (IAttribution) filled by AppsFlyerManager: events go to the
// attribution service while the manager exists, and are dropped otherwise.
#pragma once

#include "game/flow/IAttribution.h"
#include "game/services/AppsFlyerManager.h"

namespace game {

class AppsFlyerAttribution final : public IAttribution {
public:
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
        if (auto* manager = AppsFlyerManager::Instance()) manager->SendEvent(name, values);
    }
};

}  // namespace game
