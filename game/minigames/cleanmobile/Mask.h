// The marker of a cleaning mark: the clean-mobile game stamps objects that carry it (with
// the tag "Mask", a sprite mask that wipes the dirt and a trigger collider that touches the
// checkpoints). It has no fields or behaviour of its own.
#pragma once

#include "engine/core/Component.h"

namespace game {

class Mask : public eng::Component {
public:
    static constexpr const char* kTag = "Mask";
};

}  // namespace game
