// A mini-game frame as the player sees it: the shipped game playing pull the pin, with its
// backdrop, the in-game panel and the banner at the bottom, beside a bare SDL2 program
// drawing one full-screen picture and the same pin-puzzle sprites.
#pragma once

#include "bench/Harness.h"

namespace bench {

// engine: one whole world frame of the game (physics, UI, overlay, draw, present).
Pair miniGameFrame();

}  // namespace bench
