// The designers' table from sound kind to audio cue.
#pragma once

#include "game/audio/AudioCueSO.h"
#include "game/events/TypeSound.h"
#include "game/save/SerializedDictionary.h"

namespace game {

class SoundDataDictionary : public SerializedDictionary<TypeSound, AudioCueSO*> {};

}  // namespace game
