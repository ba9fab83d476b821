// A channel of sound requests by kind: the session asks for its win and lose sounds here,
// and the sound manager, which maps kinds to audio cues, listens.
#pragma once

#include "engine/core/AssetRegistry.h"
#include "engine/base/Multicast.h"
#include "game/events/TypeSound.h"

namespace game {

class SoundRequestChannelSO : public eng::DataAsset {
public:
    eng::Multicast<TypeSound> OnEventRaised;
    void RaiseEvent(TypeSound sound) { OnEventRaised.raise(sound); }
};

}  // namespace game
