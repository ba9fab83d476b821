// The state of one play session of one level. None is the value before the first
// InitGame(); nothing enters Pause.
#pragma once

#include <cstdint>

namespace game {

enum class StateGame : std::int32_t {
    None = 0,
    Lobby = 1,
    Playing = 2,
    GameOver = 3,
    GameWin = 4,
    Pause = 5,
};

}  // namespace game
