// The look of the boot overlays: the loading screen (title, picture, spinner) and the
// full-screen black image the fade manager animates. Both are UI canvases drawn above the
// game's own canvases.
#pragma once

#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"

namespace game {

inline constexpr int kLoadingCanvasOrder = 900;
inline constexpr int kFadeCanvasOrder = 1000;

// Fills `loadingInterface` with the loading screen; returns the spinner's object.
eng::GameObject& buildLoadingScreenView(eng::World& w, eng::GameObject& loadingInterface);
// A full-screen black image under `parent`, transparent and letting presses through.
eng::Image& buildFadeOverlayImage(eng::World& w, eng::GameObject& parent);

}  // namespace game
