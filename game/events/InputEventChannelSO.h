// A channel carrying the gestures that the touch reader recognises.
#pragma once

#include "engine/core/AssetRegistry.h"
#include "engine/base/Multicast.h"
#include "game/events/TypeInput.h"

namespace game {

class InputEventChannelSO : public eng::DataAsset {
public:
    eng::Multicast<TypeInput> OnEventRaised;
    void RaiseEvent(TypeInput value) { OnEventRaised.raise(value); }
};

}  // namespace game
