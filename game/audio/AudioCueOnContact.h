// Plays the AudioCue beside it when an object with the chosen tag enters its trigger.
// The 3D physics calls onTriggerEnter; nothing else is needed here.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/audio/AudioCue.h"

namespace game {

class AudioCueOnContact : public eng::Component {
public:
    std::string _tagToDetect = "Player";

    void onTriggerEnter(eng::GameObject& other) {
        if (!other.compareTag(_tagToDetect)) return;
        if (auto* cue = gameObject().getComponent<AudioCue>()) cue->PlayAudioCue();
    }
};

}  // namespace game
