// A channel without payload: the session's start, end, revive and reload events.
#pragma once

#include "game/events/EventChannelBaseSO.h"
#include "engine/base/Multicast.h"

namespace game {

class VoidEventChannelSO : public EventChannelBaseSO {
public:
    eng::Multicast<> OnEventRaised;
    void RaiseEvent() { OnEventRaised.raise(); }
};

}  // namespace game
