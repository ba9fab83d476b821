// Wiring of the pull-the-pin game: registers its starter for TypeLevel::PullThePin (calls
// PullThePin::Init(counter)) and a gameplay-scene contributor that builds the inactive
// "PullThePin" root with one inactive puzzle per entry of content/minigames/pullpin.json:
// glass walls, pins with a knob, emoji balls, bombs, finish and fail zones.
#pragma once

namespace eng {
class World;
}

namespace game {

class PullThePin;
struct PinPuzzles;

inline constexpr const char* kPullThePinRoot = "PullThePin";

void registerPullThePin(eng::World& world);
// Builds the inactive root in the active scene from the shipped puzzles; null (with one
// error line) on bad content.
PullThePin* buildPullThePin(eng::World& world);
PullThePin* buildPullThePin(eng::World& world, const PinPuzzles& puzzles);

}  // namespace game
