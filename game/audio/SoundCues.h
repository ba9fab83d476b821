// Turns the designers' sound table (content/audio/sounds.json) into the game's cue assets:
// "Cue_<kind>" per sound kind, "Music_<scene>" per scene track, and the configurations
// that route effects to the "SFX" group and music to the "Music" group of the mixer.
#pragma once

#include <string>

#include "engine/core/Fwd.h"

namespace game {

class AudioConfigurationSO;
class AudioCueSO;
class SoundManager;
struct SoundTable;

inline constexpr const char* kMusicConfig = "Music_Config";  // AudioConfigurationSO

// Fills the manager's kind-to-cue table from `table`.
void useSoundCues(SoundManager& manager, eng::AssetRegistry& assets, const SoundTable& table);
// The looping cue of a scene's track, or null when the table names none.
AudioCueSO* musicCue(eng::AssetRegistry& assets, const SoundTable& table, const std::string& scene);
AudioConfigurationSO& musicConfig(eng::AssetRegistry& assets);

}  // namespace game
