// A channel without payload: the session's start, end, revive and reload events.
#pragma once

#include "game/boot/EventChannelBaseSO.h"
#include "game/boot/Multicast.h"

namespace game {

class VoidEventChannelSO : public EventChannelBaseSO {
public:
    Multicast<> OnEventRaised;
    void RaiseEvent() { OnEventRaised.raise(); }
};

}  // namespace game
