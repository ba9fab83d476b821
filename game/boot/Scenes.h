// The game's three scenes as registered builders, in build order:
//   0 "Initialization"      the first scene: starts the boot and unloads itself
//   1 "PersistentManagers"  stays loaded: scene loader, loading screen, fade overlay
//   2 "Gameplay"            reloaded before every level: session, dispatch, catalogue, input
// A runner registers them and loads "Initialization". The channel and scene-record assets
// they share are named below, so other wiring (tests, later managers) finds the same ones.
#pragma once

namespace eng {
class World;
}

namespace game {

namespace scenes {
inline constexpr const char* kInitialization = "Initialization";
inline constexpr const char* kPersistentManagers = "PersistentManagers";
inline constexpr const char* kGameplay = "Gameplay";
}  // namespace scenes

namespace channels {
inline constexpr const char* kLoadGamePlay = "LoadGamePlay";              // LoadEventChannelSO
inline constexpr const char* kColdStartupLocation = "ColdStartupLocation";  // LoadEventChannelSO
inline constexpr const char* kGameStart = "GameStart";                    // VoidEventChannelSO
inline constexpr const char* kGameEnd = "GameEnd";                        // VoidEventChannelSO
inline constexpr const char* kGameRevive = "GameRevive";                  // VoidEventChannelSO
inline constexpr const char* kGameReload = "GameReload";                  // VoidEventChannelSO
inline constexpr const char* kToggleLoadingScreen = "ToggleLoadingScreen";  // BoolEventChannelSO
inline constexpr const char* kFadeRequest = "FadeRequest";                // FadeChannelSO
inline constexpr const char* kInput = "Input";                            // InputEventChannelSO
inline constexpr const char* kPlaySFX = "PlaySFX";                        // SoundRequestChannelSO
inline constexpr const char* kPlayHaptic = "PlayHaptic";                  // HapticRequestChannelSO
}  // namespace channels

void registerGameScenes(eng::World& world);

}  // namespace game
