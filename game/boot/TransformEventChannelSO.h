// A channel carrying a transform (position, rotation and scale node of an object).
#pragma once

#include "engine/core/Transform.h"
#include "game/boot/EventChannelBaseSO.h"
#include "game/boot/Multicast.h"

namespace game {

class TransformEventChannelSO : public EventChannelBaseSO {
public:
    Multicast<eng::Transform*> OnEventRaised;
    void RaiseEvent(eng::Transform* value) { OnEventRaised.raise(value); }
};

}  // namespace game
