// Which of the player's switches a settings toggle is bound to, with its stored value.
#pragma once

#include <cstdint>

namespace game {

struct SaveData;

enum class TypeToogle : std::int32_t { TooggleMusic = 0, ToogleSound = 1, ToogleHapic = 2, ToogleMasterSound = 3 };

// The save record's field of the switch: IsMusic, IsSound, IsHapic or IsMasterSound.
bool& switchField(SaveData& save, TypeToogle type);

}  // namespace game
