// Plays one clip at a time on a voice of the world's AudioSystem: loop, volume, pitch,
// stereo pan, mute, play position, priority and the mixer group it goes through. The
// spatial settings (blend, distances, rolloff, Doppler, spread, reverb and bypass
// switches) are kept as set, for a 3D mixer to read; this mixer plays every source flat.
//
// Without an AudioSystem in the world the source still keeps its state (playing, time as
// set), so game logic runs the same in tests that do not mix. A source that loses its
// voice to a more important one, or plays a clip to its end, reads as not playing.
// Disabling the component or its object stops it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/VoiceMixer.h"
#include "engine/core/Component.h"

namespace eng {

class AudioClip;
class AudioSystem;

enum class AudioRolloff { Logarithmic, Linear, Custom };

// Stored as the configuration sets them; not applied by the flat mixer.
struct AudioSpatialSettings {
    float spatialBlend = 0;   // 0 = 2D, 1 = 3D
    float reverbZoneMix = 1;  // 0..1.1
    float dopplerLevel = 1;   // 0..5
    int spread = 0;           // degrees, 0..360
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    float minDistance = 1, maxDistance = 500;
    bool bypassEffects = false, bypassListenerEffects = false, bypassReverbZones = false;
    bool ignoreListenerVolume = false, ignoreListenerPause = false;
};

class AudioSource : public Component {
public:
    static constexpr int kDefaultPriority = 128;  // 0 matters most, 256 least

    bool playOnAwake = true;  // plays its clip when first enabled
    AudioSpatialSettings spatial;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<const AudioClip> clip);  // stops a playing source
    bool loop() const { return settings_.loop; }
    void setLoop(bool on);
    float volume() const { return settings_.volume; }
    void setVolume(float v);  // clamped to 0..1
    float pitch() const { return settings_.pitch; }
    void setPitch(float p);   // clamped to 0..3 (no reverse play)
    float panStereo() const { return settings_.pan; }
    void setPanStereo(float p);
    bool mute() const { return settings_.mute; }
    void setMute(bool on);
    int priority() const { return priority_; }
    void setPriority(int p) { priority_ = p < 0 ? 0 : (p > 256 ? 256 : p); }
    // A mixer group by name ("Music", "SFX"); empty or unknown goes to Master.
    const std::string& outputGroup() const { return group_; }
    void setOutputGroup(std::string group);

    float time() const;        // seconds into the clip
    void setTime(float seconds);  // clamped to the clip
    bool isPlaying() const;
    bool isPaused() const { return settings_.playing && settings_.paused; }

    void play();     // from the current time (0 after a stop or an end)
    void stop();     // and rewinds
    void pause();
    void unPause();

protected:
    void onEnable() override;
    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }

private:
    void publish();
    bool ownsVoice() const;

    AudioSystem* system_ = nullptr;  // found when first enabled; the world outlives us
    bool looked_ = false;
    std::uint32_t owner_ = 0;
    int voice_ = -1;
    int priority_ = kDefaultPriority;
    std::string group_;
    std::shared_ptr<const AudioClip> clip_;
    VoiceSettings settings_;
    bool awoken_ = false;
};

}  // namespace eng
