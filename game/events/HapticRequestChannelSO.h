// A channel of haptic requests by preset; the haptic manager listens and plays them while
// the player's haptic switch is on.
#pragma once

#include "engine/core/AssetRegistry.h"
#include "engine/base/Multicast.h"
#include "game/events/HapticPreset.h"

namespace game {

class HapticRequestChannelSO : public eng::DataAsset {
public:
    eng::Multicast<HapticPreset> OnEventRaised;
    void RaiseEvent(HapticPreset preset) { OnEventRaised.raise(preset); }
};

}  // namespace game
