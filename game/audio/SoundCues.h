// The designers' sound table until cue files land in content/audio: one cue per sound
// kind, each with the WAV clips the audio manager will play.
#pragma once

#include "engine/core/Fwd.h"

namespace game {

class SoundManager;

// Fills the manager's table with the "Cue_<kind>" assets (made on first use).
void useDefaultSoundCues(SoundManager& manager, eng::AssetRegistry& assets);

}  // namespace game
