// The channel of audio cue requests (play, stop, finish, pause, resume) between the parts
// that want sounds and the audio manager that plays them. Each raise returns the last
// handler's answer; with no handler it logs why nothing will be heard and answers
// Invalid (play) or false.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/AssetRegistry.h"
#include "engine/base/Math.h"
#include "game/audio/AudioCueKey.h"

namespace game {

class AudioConfigurationSO;

// Handlers that answer: add() gives an id that remove() takes back.
template <class R, class... Args>
class AnsweringHandlers {
public:
    using Handler = std::function<R(Args...)>;
    int add(Handler h) {
        handlers_.emplace_back(nextId_, std::move(h));
        return nextId_++;
    }
    void remove(int id) { std::erase_if(handlers_, [id](const auto& e) { return e.first == id; }); }
    bool empty() const { return handlers_.empty(); }
    // Calls every handler in the order added; the last one's answer wins.
    R invoke(const Args&... args) const {
        auto copy = handlers_;  // a handler may add or remove handlers
        R result{};
        for (auto& [id, h] : copy) result = h(args...);
        return result;
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

class AudioCueEventChannelSO : public eng::DataAsset {
public:
    using AudioCuePlayAction = AnsweringHandlers<AudioCueKey, AudioCueSO*, AudioConfigurationSO*, eng::Vec3>;
    using AudioCueKeyAction = AnsweringHandlers<bool, AudioCueKey>;

    AudioCuePlayAction OnAudioCuePlayRequested;
    AudioCueKeyAction OnAudioCueStopRequested;
    AudioCueKeyAction OnAudioCueFinishRequested;
    AudioCueKeyAction OnAudioCuePauseRequested;
    AudioCueKeyAction OnAudioCueResumeRequested;

    AudioCueKey RaisePlayEvent(AudioCueSO* audioCue, AudioConfigurationSO* audioConfiguration,
                               eng::Vec3 positionInSpace);
    bool RaiseStopEvent(AudioCueKey audioCueKey);
    bool RaiseFinishEvent(AudioCueKey audioCueKey);
    bool RaisePauseEvent(AudioCueKey audioCueKey);
    bool RaiseResumeEvent(AudioCueKey audioCueKey);

private:
    unsigned warnedUnheard_ = 0;  // request kinds already reported as unheard
};

}  // namespace game
