// A channel carrying a switch: the settings toggles and the loading-screen toggle.
#pragma once

#include "engine/core/AssetRegistry.h"
#include "engine/base/Multicast.h"

namespace game {

class BoolEventChannelSO : public eng::DataAsset {
public:
    eng::Multicast<bool> OnEventRaised;
    void RaiseEvent(bool value) { OnEventRaised.raise(value); }
    // Removes every handler, one by one in list order.
    void UnsubscribeAll() { OnEventRaised.clear(); }
};

}  // namespace game
