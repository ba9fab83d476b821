// The sound kinds the game requests, with their stored values. The sound manager maps
// each to an audio cue.
#pragma once

#include <cstdint>

namespace game {

enum class TypeSound : std::int32_t {
    SFX_Click = 0,
    SFX_Win = 1,
    SFX_Lose = 2,
    SFX_Switch = 3,
    SFX_Pop = 4,
    SFX_SendMessage = 5,
    SFX_ReceiveMessage = 6,
};

}  // namespace game
