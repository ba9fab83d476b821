#include "game/audio/AudioCueEventChannelSO.h"

#include <string>

#include "engine/platform/Log.h"

namespace game {

namespace {

void warnUnheard(const char* what) {
    eng::log::warn(std::string("An AudioCue ") + what +
                   " event was requested, but nobody picked it up. Check why there is no AudioManager already "
                   "loaded, and make sure it's listening on this AudioCue Event channel.");
}

bool raise(const AudioCueEventChannelSO::AudioCueKeyAction& handlers, AudioCueKey key, const char* what) {
    if (handlers.empty()) {
        warnUnheard(what);
        return false;
    }
    return handlers.invoke(key);
}

}  // namespace

AudioCueKey AudioCueEventChannelSO::RaisePlayEvent(AudioCueSO* audioCue, AudioConfigurationSO* audioConfiguration,
                                                   eng::Vec3 positionInSpace) {
    if (OnAudioCuePlayRequested.empty()) {
        warnUnheard("play");
        return AudioCueKey::Invalid();
    }
    return OnAudioCuePlayRequested.invoke(audioCue, audioConfiguration, positionInSpace);
}

bool AudioCueEventChannelSO::RaiseStopEvent(AudioCueKey k) { return raise(OnAudioCueStopRequested, k, "stop"); }
bool AudioCueEventChannelSO::RaiseFinishEvent(AudioCueKey k) { return raise(OnAudioCueFinishRequested, k, "finish"); }
bool AudioCueEventChannelSO::RaisePauseEvent(AudioCueKey k) { return raise(OnAudioCuePauseRequested, k, "pause"); }
bool AudioCueEventChannelSO::RaiseResumeEvent(AudioCueKey k) { return raise(OnAudioCueResumeRequested, k, "resume"); }

}  // namespace game
