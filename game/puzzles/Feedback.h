// The feedback the puzzles give: haptic presets and sound effects through the world's
// facades (nothing happens where a facade is missing, as in a tool's build).
#pragma once

#include "game/audio/HapticManager.h"
#include "game/audio/SoundManager.h"

namespace game::puzzles {

inline void haptic(HapticPreset preset) {
    if (auto* h = HapticManager::I()) h->PlayHaptic(preset);
}

inline void sound(TypeSound s) {
    if (auto* m = SoundManager::I()) m->PlaySFX(s);
}

}  // namespace game::puzzles
