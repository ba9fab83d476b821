// What an audio source takes from an audio configuration, and the one-shot control that
// PlaySoundFX needs. The engine's audio source implements it when it lands; tests record.
#pragma once

#include <string>

namespace game {

enum class RolloffMode { Logarithmic, Linear, Custom };

class IAudioSource {
public:
    virtual ~IAudioSource() = default;
    virtual void setOutputAudioMixerGroup(const std::string& group) = 0;
    virtual void setMute(bool on) = 0;
    virtual void setBypassEffects(bool on) = 0;
    virtual void setBypassListenerEffects(bool on) = 0;
    virtual void setBypassReverbZones(bool on) = 0;
    virtual void setPriority(int priority) = 0;
    virtual void setVolume(float v) = 0;
    virtual void setPitch(float p) = 0;
    virtual void setPanStereo(float p) = 0;
    virtual void setSpatialBlend(float b) = 0;
    virtual void setReverbZoneMix(float m) = 0;
    virtual void setDopplerLevel(float d) = 0;
    virtual void setSpread(int degrees) = 0;
    virtual void setRolloffMode(RolloffMode m) = 0;
    virtual void setMinDistance(float d) = 0;
    virtual void setMaxDistance(float d) = 0;
    virtual void setIgnoreListenerVolume(bool on) = 0;
    virtual void setIgnoreListenerPause(bool on) = 0;
    virtual void Play() = 0;
};

}  // namespace game
