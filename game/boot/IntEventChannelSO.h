// A channel carrying one 32-bit integer.
#pragma once

#include <cstdint>

#include "game/boot/EventChannelBaseSO.h"
#include "game/boot/Multicast.h"

namespace game {

class IntEventChannelSO : public EventChannelBaseSO {
public:
    Multicast<std::int32_t> OnEventRaised;
    void RaiseEvent(std::int32_t value) { OnEventRaised.raise(value); }
};

}  // namespace game
