// The correct-direction level kind (TypeLevel::CorrectDirection): content from
// content/minigames/correctdirection.json; builds the inactive "CorrectDirection" root
// (SpawnManager, Swipe, the two arrows and the title); starting activates it.
#pragma once

#include "engine/core/Fwd.h"

namespace game {

struct CorrectDirectionContent;
class Swipe;

inline constexpr const char* kCorrectDirectionRoot = "CorrectDirection";
inline constexpr float kArrowX = 1.7f;
inline constexpr float kArrowY = 1.0f;

void registerCorrectDirection(eng::World& world);
// Builds the inactive root in the active scene.
eng::GameObject& buildCorrectDirection(eng::World& world, const CorrectDirectionContent& content);

}  // namespace game
