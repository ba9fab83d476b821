// Wiring of the lock-pattern game: registers its starter for TypeLevel::Lock (calls
// LockControl::Init(counter)) and a gameplay-scene contributor that builds the inactive
// "LockPattern" root from content/minigames/lock.json: a phone lock screen with a
// padlock, a title and the 3 x 3 pad.
#pragma once

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace game {

class LockControl;

inline constexpr const char* kLockPatternRoot = "LockPattern";
inline constexpr int kLockDotLayer = 8;

void registerLockPattern(eng::World& world);
// Builds the inactive root in the active scene; null (with one error line) on bad content.
LockControl* buildLockPattern(eng::World& world);

}  // namespace game
