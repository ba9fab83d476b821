// Wiring of the correct-direction game: registers its starter for
// TypeLevel::CorrectDirection (activates the root) and a gameplay-scene contributor that
// builds the inactive "CorrectDirection" root (SpawnManager, Swipe, the two arrows and the
// title) from content/minigames/correctdirection.json.
#pragma once

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace game {

struct CorrectDirectionContent;
class Swipe;

inline constexpr const char* kCorrectDirectionRoot = "CorrectDirection";
inline constexpr float kArrowX = 1.7f;
inline constexpr float kArrowY = 1.0f;

void registerCorrectDirection(eng::World& world);
// Builds the inactive root in the active scene; null (with one error line) on bad content.
eng::GameObject* buildCorrectDirection(eng::World& world);
eng::GameObject* buildCorrectDirection(eng::World& world, const CorrectDirectionContent& content);

}  // namespace game
