// Marks the pause pane of a scene. It is not a panel and has no behaviour.
#pragma once

#include "engine/core/Component.h"

namespace game::ui {

class PanePause : public eng::Component {};

}  // namespace game::ui
