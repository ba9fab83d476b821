// Gives the audio source on its own object the settings of a configuration when it starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/audio/AudioConfigurationSO.h"

namespace game {

class AudioConfigApplier : public eng::Component {
public:
    AudioConfigurationSO* config = nullptr;

    // Also the hook for a designer's live edit.
    void Apply() {
        if (!config) return;
        if (auto* source = gameObject().getComponent<IAudioSource>()) config->ApplyTo(*source);
    }

protected:
    void start() override { Apply(); }
};

}  // namespace game
