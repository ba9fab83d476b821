// Names one playing request so it can later be stopped, finished, paused or resumed: the
// emitter vault's number and the cue. Invalid is (-1, no cue).
#pragma once

#include <cstddef>
#include <functional>

namespace game {

class AudioCueSO;

struct AudioCueKey {
    int Value = -1;
    AudioCueSO* AudioCue = nullptr;

    static constexpr AudioCueKey Invalid() { return {}; }
    bool operator==(const AudioCueKey&) const = default;
};

}  // namespace game

template <>
struct std::hash<game::AudioCueKey> {
    std::size_t operator()(const game::AudioCueKey& k) const noexcept {
        return std::hash<int>{}(k.Value) ^ std::hash<const void*>{}(k.AudioCue);
    }
};
