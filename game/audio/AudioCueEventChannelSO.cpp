/*
 * Passes each request to the handlers of its kind and gives their answer back to the caller. A
 * request without handlers gets a failure answer at once, and one bit per kind in a shared mask
 * keeps its warning from repeating.
 */
#include "game/audio/AudioCueEventChannelSO.h"

#include <string>

#include "engine/platform/Log.h"

namespace game {

namespace {

// Said once per channel and kind of request: with no audio manager listening, every sound
// would repeat it.
void warnUnheard(unsigned& warned, unsigned bit, const char* what) {
    // Each kind owns one bit. After an unheard stop (2) and pause (8) the mask is 10, so another
    // stop is silent while a finish (4) still warns.
    if (warned & bit) return;
    warned |= bit;
    eng::log::warn(std::string("An AudioCue ") + what +
                   " event was requested, but nobody picked it up. Check why there is no AudioManager already "
                   "loaded, and make sure it's listening on this AudioCue Event channel.");
}

// Shared by the four requests that carry a key. The mask comes by reference because the warning
// has to mark it in the channel itself.
bool raise(const AudioCueEventChannelSO::AudioCueKeyAction& handlers, AudioCueKey key, unsigned& warned,
           unsigned bit, const char* what) {
    if (handlers.empty()) {
        warnUnheard(warned, bit, what);
        return false;
    }
    return handlers.invoke(key);
}

}  // namespace

AudioCueKey AudioCueEventChannelSO::RaisePlayEvent(AudioCueSO* audioCue, AudioConfigurationSO* audioConfiguration,
                                                   eng::Vec3 positionInSpace) {
    // Play can't go through raise(), since it takes other arguments and answers with a key instead
    // of a bool.
    if (OnAudioCuePlayRequested.empty()) {
        warnUnheard(warnedUnheard_, 1u, "play");
        return AudioCueKey::Invalid();
    }
    return OnAudioCuePlayRequested.invoke(audioCue, audioConfiguration, positionInSpace);
}

bool AudioCueEventChannelSO::RaiseStopEvent(AudioCueKey k) { return raise(OnAudioCueStopRequested, k, warnedUnheard_, 2u, "stop"); }
bool AudioCueEventChannelSO::RaiseFinishEvent(AudioCueKey k) { return raise(OnAudioCueFinishRequested, k, warnedUnheard_, 4u, "finish"); }
bool AudioCueEventChannelSO::RaisePauseEvent(AudioCueKey k) { return raise(OnAudioCuePauseRequested, k, warnedUnheard_, 8u, "pause"); }
bool AudioCueEventChannelSO::RaiseResumeEvent(AudioCueKey k) { return raise(OnAudioCueResumeRequested, k, warnedUnheard_, 16u, "resume"); }

}  // namespace game
