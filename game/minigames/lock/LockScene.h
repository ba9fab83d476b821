// The lock-pattern level kind (TypeLevel::Lock): content from content/minigames/lock.json;
// builds the inactive "LockPattern" root (a phone lock screen with a padlock, a title and
// the 3 x 3 pad); starting calls LockControl::Init(counter).
#pragma once

#include "engine/core/Fwd.h"

namespace game {

class LockControl;

inline constexpr const char* kLockPatternRoot = "LockPattern";
inline constexpr int kLockDotLayer = 8;

void registerLockPattern(eng::World& world);
struct LockPatterns;

// Builds the inactive root in the active scene.
LockControl& buildLockPattern(eng::World& world, const LockPatterns& patterns);

}  // namespace game
