// The in-game panel's settings: a button in the top bar that opens a drop-down with the
// music, sound, haptic and master-sound switches, and the privacy options button shown
// only while the consent service says it must be offered.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Fwd.h"

namespace game::ui {

// The settings button at `buttonPos` in `bar`, the drop-down under it in `panelRoot`.
void buildSettingsDropDown(eng::GameObject& bar, eng::Vec2 buttonPos, eng::GameObject& panelRoot);

}  // namespace game::ui
