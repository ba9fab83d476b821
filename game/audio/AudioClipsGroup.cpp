/*
 * Chooses an index by the group's mode and remembers it, so that the next call can step on from it
 * or avoid it.
 */
#include "game/audio/AudioClipsGroup.h"

namespace game {

const AudioClip* AudioClipsGroup::GetNextClip(eng::Random& random) {
    const int n = int(audioClips.size());
    if (n == 0) return nullptr;
    if (n == 1) return &audioClips[0];
    if (_nextClipToPlay == -1) {
        _nextClipToPlay = sequenceMode == SequenceMode::Sequential ? 0 : random.range(0, n);
    } else {
        switch (sequenceMode) {
            case SequenceMode::Random: _nextClipToPlay = random.range(0, n); break;
            // Draws until the index differs from the last one. The loop can end because a group of
            // one clip has already returned above.
            case SequenceMode::RandomNoImmediateRepeat:
                do _nextClipToPlay = random.range(0, n);
                while (_nextClipToPlay == _lastClipPlayed);
                break;
            // With three clips the turns run 0, 1, 2 and then (2 + 1) % 3 = 0 again.
            case SequenceMode::Sequential: _nextClipToPlay = (_nextClipToPlay + 1) % n; break;
        }
    }
    _lastClipPlayed = _nextClipToPlay;
    return &audioClips[std::size_t(_nextClipToPlay)];
}

}  // namespace game
