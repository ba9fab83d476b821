// A channel carrying a scene object, as a safe handle (it may be destroyed later).
#pragma once

#include "engine/core/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/base/Handle.h"
#include "engine/base/Multicast.h"

namespace game {

class SceneObjectEventChannelSO : public eng::DataAsset {
public:
    eng::Multicast<eng::Handle<eng::GameObject>> OnEventRaised;
    void RaiseEvent(eng::Handle<eng::GameObject> value) { OnEventRaised.raise(value); }
};

}  // namespace game
