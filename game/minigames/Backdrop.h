// The full-screen gradient behind a scene mini-game: a wide vertical line renderer whose
// colour runs from `top` to `bottom`, drawn under everything else of the game.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/core/Fwd.h"
#include "engine/render/Fwd.h"

namespace game {

struct BackdropLook {
    eng::Color top, bottom;
    float width = 6;       // world units; wider than the view
    float halfHeight = 5;  // world units above and below the centre
    int sortingOrder = -10;
};

eng::LineRenderer& buildBackdrop(eng::World& w, eng::GameObject& parent, const std::string& name, const BackdropLook& look);

}  // namespace game
