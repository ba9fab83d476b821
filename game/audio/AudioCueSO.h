// A sound as designers describe it: one group of interchangeable clips per simultaneous
// layer, and whether it loops until stopped.
#pragma once

#include <vector>

#include "engine/core/AssetRegistry.h"
#include "game/audio/AudioClipsGroup.h"

namespace game {

class AudioCueSO : public eng::DataAsset {
public:
    bool looping = false;
    std::vector<AudioClipsGroup> _audioClipGroups;

    // One clip per group, in group order (each group's next clip).
    std::vector<const AudioClip*> GetClips(eng::Random& random) {
        std::vector<const AudioClip*> clips;
        clips.reserve(_audioClipGroups.size());
        for (auto& g : _audioClipGroups) clips.push_back(g.GetNextClip(random));
        return clips;
    }
};

}  // namespace game
