// Which emitters play which effect request, under the key handed back to the requester.
// Keys are numbered 0, 1, 2 ... in request order across all cues.
#pragma once

#include <vector>

#include "engine/base/Handle.h"
#include "game/audio/AudioCueKey.h"
#include "game/audio/SoundEmitter.h"

namespace game {

class SoundEmitterVault {
public:
    using Emitters = std::vector<eng::Handle<SoundEmitter>>;

    AudioCueKey GetKey(AudioCueSO* cue) { return {_nextUniqueKey++, cue}; }
    void Add(AudioCueKey key, Emitters emitters) {
        _emittersKey.push_back(key);
        _emittersList.push_back(std::move(emitters));
    }
    AudioCueKey Add(AudioCueSO* cue, Emitters emitters) {
        AudioCueKey key = GetKey(cue);
        Add(key, std::move(emitters));
        return key;
    }
    // False (and `emitters` empty) when the key is not held.
    bool Get(AudioCueKey key, Emitters& emitters) const {
        int i = indexOf(key);
        emitters = i < 0 ? Emitters{} : _emittersList[std::size_t(i)];
        return i >= 0;
    }
    bool Remove(AudioCueKey key) { return RemoveAt(indexOf(key)); }
    bool RemoveAt(int index) {
        if (index < 0 || index >= int(_emittersKey.size())) return false;
        _emittersKey.erase(_emittersKey.begin() + index);
        _emittersList.erase(_emittersList.begin() + index);
        return true;
    }
    // An emitter went back to the pool: it leaves its entry, and an entry left with no
    // emitter leaves the vault (a later stop of that key then answers false).
    void Forget(const SoundEmitter& emitter) {
        for (std::size_t i = 0; i < _emittersList.size(); ++i) {
            auto& list = _emittersList[i];
            if (std::erase_if(list, [&](const auto& h) { return h.get() == &emitter; }) == 0) continue;
            if (list.empty()) RemoveAt(int(i));
            return;
        }
    }
    std::size_t size() const { return _emittersKey.size(); }

private:
    int indexOf(AudioCueKey key) const {
        for (std::size_t i = 0; i < _emittersKey.size(); ++i)
            if (_emittersKey[i] == key) return int(i);
        return -1;
    }

    int _nextUniqueKey = 0;
    std::vector<AudioCueKey> _emittersKey;
    std::vector<Emitters> _emittersList;  // same index as the key
};

}  // namespace game
