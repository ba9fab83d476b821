// The haptic patterns the game plays, by preset name.
#pragma once

#include <cstdint>

namespace game {

enum class HapticPreset : std::int32_t {
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    Success,
    Failure,
};

}  // namespace game
