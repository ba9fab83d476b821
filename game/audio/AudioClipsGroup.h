// A layer of an audio cue: interchangeable clips and the rule that picks the next one
// (at random, at random without playing the same clip twice in a row, or in turn).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/Random.h"
#include "game/audio/AudioClip.h"

namespace game {

enum class SequenceMode : std::int32_t { Random = 0, RandomNoImmediateRepeat = 1, Sequential = 2 };

class AudioClipsGroup {
public:
    SequenceMode sequenceMode = SequenceMode::RandomNoImmediateRepeat;
    std::vector<AudioClip> audioClips;  // at least one

    // The next clip by the mode; a group of one clip always gives it. Null when empty.
    const AudioClip* GetNextClip(eng::Random& random);

    int nextClipToPlay() const { return _nextClipToPlay; }

private:
    int _nextClipToPlay = -1;  // the last choice; -1 before the first
    int _lastClipPlayed = -1;
};

}  // namespace game
