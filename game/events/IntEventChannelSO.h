// A channel carrying one 32-bit integer.
#pragma once

#include <cstdint>

#include "game/events/EventChannelBaseSO.h"
#include "engine/base/Multicast.h"

namespace game {

class IntEventChannelSO : public EventChannelBaseSO {
public:
    eng::Multicast<std::int32_t> OnEventRaised;
    void RaiseEvent(std::int32_t value) { OnEventRaised.raise(value); }
};

}  // namespace game
