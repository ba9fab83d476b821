// The game's three scenes as registered builders, in build order:
//   0 "Initialization"      the first scene: starts the boot and unloads itself
//   1 "PersistentManagers"  stays loaded: scene loader, loading screen, fade overlay
//   2 "Gameplay"            reloaded before every level: session, dispatch, catalogue, input
// A runner registers them and loads "Initialization". The channel assets they share are named
// in game/events/ChannelNames.h.
#pragma once

#include "game/events/ChannelNames.h"
#include "engine/core/Fwd.h"

namespace game {

namespace scenes {
inline constexpr const char* kInitialization = "Initialization";
inline constexpr const char* kPersistentManagers = "PersistentManagers";
inline constexpr const char* kGameplay = "Gameplay";
}  // namespace scenes


void registerGameScenes(eng::World& world);

}  // namespace game
