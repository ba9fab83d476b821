// The pull-the-pin game's whole frame (engine, game components and 2D physics) beside
// Box2D stepping the same bodies in a bare b2World, every shipped puzzle, rounds interleaved.
#pragma once

#include "bench/Harness.h"

namespace bench {

// engine: one world frame of the game (exactly one physics step in it); bare: one b2World
// step of the same bodies.
Pair pullThePinFrame();

}  // namespace bench
