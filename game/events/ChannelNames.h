// The names of the game's shared event channels: raisers and listeners in different scenes
// ask the world's asset registry for the channel of that name and type, and so hold the
// same one.
#pragma once

namespace game {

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
inline constexpr const char* kPlayMusic = "MusicAudioCues";               // AudioCueEventChannelSO
inline constexpr const char* kMusicSetting = "MusicSetting";              // BoolEventChannelSO
inline constexpr const char* kSoundSetting = "SoundSetting";              // BoolEventChannelSO
inline constexpr const char* kMasterSoundSetting = "MasterSoundSetting";  // BoolEventChannelSO
inline constexpr const char* kSceneReady = "SceneReady";                  // VoidEventChannelSO
}  // namespace channels

}  // namespace game
