// The gameplay scene's UI as designers lay it out, built in code on the 1080 x 1920 canvas:
// the in-game panel (coin board, day label, reload and skip), the level map page of 20
// stations (every tenth one special), the win, game-over, special-level and rating panels
// with their element animations, and, when the game runs with cheats, the cheat panel.
// Every panel sits under one UIManager; UIManagerService hands the session's result
// requests to it.
#pragma once

#include "engine/core/Fwd.h"

namespace game::ui {

inline constexpr int kMapStations = 20;

void buildGameplayPanels(eng::World& world);

}  // namespace game::ui
