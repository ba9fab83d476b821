// The playback settings of an audio source (mixer group, volume, pitch, 3D settings...),
// shared by every sound that names it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/AssetRegistry.h"
#include "game/audio/IAudioSource.h"

namespace game {

// Passed to the source as its priority; 0 matters most.
enum class PriorityLevel : std::int32_t { Highest = 0, High = 64, Standard = 128, Low = 194, VeryLow = 256 };

class AudioConfigurationSO : public eng::DataAsset {
public:
    std::string OutputAudioMixerGroup;                   // empty: none
    PriorityLevel _priorityLevel = PriorityLevel::Standard;
    bool Mute = false;
    float Volume = 1;          // 0..1
    float Pitch = 1;           // -3..3
    float PanStereo = 0;       // -1..1
    float ReverbZoneMix = 1;   // 0..1.1
    float SpatialBlend = 1;    // 0 = 2D, 1 = 3D
    game::RolloffMode RolloffMode = game::RolloffMode::Logarithmic;
    float MinDistance = 0.1f;  // 0.01..5
    float MaxDistance = 50;    // 5..100
    int Spread = 0;            // degrees, 0..360
    float DopplerLevel = 1;    // 0..5
    bool BypassEffects = false;
    bool BypassListenerEffects = false;
    bool BypassReverbZones = false;
    bool IgnoreListenerVolume = false;
    bool IgnoreListenerPause = false;

    int Priority() const { return int(_priorityLevel); }
    void SetPriority(int p) { _priorityLevel = static_cast<PriorityLevel>(p); }

    // Copies every setting onto the source, mixer group first, listener pause last.
    void ApplyTo(IAudioSource& s) const {
        s.setOutputAudioMixerGroup(OutputAudioMixerGroup);
        s.setMute(Mute);
        s.setBypassEffects(BypassEffects);
        s.setBypassListenerEffects(BypassListenerEffects);
        s.setBypassReverbZones(BypassReverbZones);
        s.setPriority(Priority());
        s.setVolume(Volume);
        s.setPitch(Pitch);
        s.setPanStereo(PanStereo);
        s.setSpatialBlend(SpatialBlend);
        s.setReverbZoneMix(ReverbZoneMix);
        s.setDopplerLevel(DopplerLevel);
        s.setSpread(Spread);
        s.setRolloffMode(RolloffMode);
        s.setMinDistance(MinDistance);
        s.setMaxDistance(MaxDistance);
        s.setIgnoreListenerVolume(IgnoreListenerVolume);
        s.setIgnoreListenerPause(IgnoreListenerPause);
    }
};

}  // namespace game
