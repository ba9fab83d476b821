// The pull-the-pin level kind (TypeLevel::PullThePin): content from
// content/minigames/pullpin.json; builds the inactive "PullThePin" root with one inactive
// puzzle per entry (glass walls, pins with a knob, emoji balls, bombs, finish and fail
// zones); starting calls PullThePin::Init(counter).
#pragma once

#include "engine/core/Fwd.h"

namespace game {

class PullThePin;
struct PinPuzzles;

inline constexpr const char* kPullThePinRoot = "PullThePin";

void registerPullThePin(eng::World& world);
// Builds the inactive root in the active scene from the given puzzles.
PullThePin& buildPullThePin(eng::World& world, const PinPuzzles& puzzles);

}  // namespace game
