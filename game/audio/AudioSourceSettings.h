// Lets an audio configuration set the engine's audio source: the IAudioSource view of an
// eng::AudioSource.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/audio/IAudioSource.h"

namespace game {

// Forwards each setting of a configuration to one engine source, so that
// AudioConfigurationSO::ApplyTo can work without knowing the engine's type. Group, mute, priority,
// volume, pitch and pan go through the source's setters, while the remaining settings are written
// straight into its spatial fields. The adapter stores no settings of its own.
class AudioSourceSettings final : public IAudioSource {
public:
    explicit AudioSourceSettings(eng::AudioSource& s) : s_(s) {}
    void setOutputAudioMixerGroup(const std::string& group) override { s_.setOutputGroup(group); }
    void setMute(bool on) override { s_.setMute(on); }
    void setBypassEffects(bool on) override { s_.spatial.bypassEffects = on; }
    void setBypassListenerEffects(bool on) override { s_.spatial.bypassListenerEffects = on; }
    void setBypassReverbZones(bool on) override { s_.spatial.bypassReverbZones = on; }
    void setPriority(int priority) override { s_.setPriority(priority); }
    void setVolume(float v) override { s_.setVolume(v); }
    void setPitch(float p) override { s_.setPitch(p); }
    void setPanStereo(float p) override { s_.setPanStereo(p); }
    void setSpatialBlend(float b) override { s_.spatial.spatialBlend = b; }
    void setReverbZoneMix(float m) override { s_.spatial.reverbZoneMix = m; }
    void setDopplerLevel(float d) override { s_.spatial.dopplerLevel = d; }
    void setSpread(int degrees) override { s_.spatial.spread = degrees; }
    // Converted by number, so both enums must keep the same values: Logarithmic 0, Linear 1,
    // Custom 2. Reordering either one would silently select another curve.
    void setRolloffMode(RolloffMode m) override { s_.spatial.rolloff = eng::AudioRolloff(int(m)); }
    void setMinDistance(float d) override { s_.spatial.minDistance = d; }
    void setMaxDistance(float d) override { s_.spatial.maxDistance = d; }
    void setIgnoreListenerVolume(bool on) override { s_.spatial.ignoreListenerVolume = on; }
    void setIgnoreListenerPause(bool on) override { s_.spatial.ignoreListenerPause = on; }
    void Play() override { s_.play(); }

private:
    // Held by reference and not owned, so the source must outlive this adapter.
    eng::AudioSource& s_;
};

}  // namespace game
