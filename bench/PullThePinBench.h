// The pull-the-pin game's frame (engine, game components and 2D physics) beside Box2D
// stepping the same bodies in a bare b2World, measured in the same run.
#pragma once

#include "bench/Harness.h"

namespace bench {

struct PullThePinFigures {
    Figure gameFrame;  // one world frame of the game, exactly one physics step in it
    Figure bareStep;   // one b2World step of the same bodies
};

PullThePinFigures pullThePinFrame();
// Prints both and the ratio of what the game adds to what the step costs (budget: below 1).
void reportPullThePin(const PullThePinFigures& f);

}  // namespace bench
