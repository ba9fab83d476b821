// Holds the on-screen log list of a debug screen; it has no behaviour of its own.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/base/Handle.h"

namespace game::ui {

class UIState : public eng::Component {
public:
    eng::Handle<eng::GameObject> logScroller;
};

}  // namespace game::ui
