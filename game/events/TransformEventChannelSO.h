// A channel carrying a transform (position, rotation and scale node of an object).
#pragma once

#include "engine/core/Transform.h"
#include "game/events/EventChannelBaseSO.h"
#include "engine/base/Multicast.h"

namespace game {

class TransformEventChannelSO : public EventChannelBaseSO {
public:
    eng::Multicast<eng::Transform*> OnEventRaised;
    void RaiseEvent(eng::Transform* value) { OnEventRaised.raise(value); }
};

}  // namespace game
