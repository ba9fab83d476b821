// A channel carrying the gestures that the touch reader recognises.
#pragma once

#include "engine/core/AssetRegistry.h"
#include "game/boot/Multicast.h"
#include "game/input/TypeInput.h"

namespace game {

class InputEventChannelSO : public eng::DataAsset {
public:
    Multicast<TypeInput> OnEventRaised;
    void RaiseEvent(TypeInput value) { OnEventRaised.raise(value); }
};

}  // namespace game
