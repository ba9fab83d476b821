// The character catalogue (pictures with a right and a wrong name) that the choose-name
// puzzle draws from. One per world, reached through CharacterConfig::I(); filled from
// content/characters.json (see CharacterCatalogue.h). Random draws use the world's seeded
// generator, so a headless run with the same seed draws the same characters.
#pragma once

#include <vector>

#include "game/chat/CharacterInfo.h"
#include "game/flow/Singleton.h"

namespace game {

class CharacterConfig : public Singleton<CharacterConfig> {
public:
    std::vector<CharacterInfo> _characterInfos;

    // _characterInfos[id], or record 0 when `id` is past the end (or negative); an empty
    // record when the catalogue is empty.
    CharacterInfo Get(int id) const;
    // One record drawn uniformly.
    CharacterInfo GetRandom();
    // `count` distinct records in random order. Asking for more than the catalogue holds
    // is a caller's mistake: it logs one error and gives every record once.
    std::vector<CharacterInfo> GetRandom(int count);
};

}  // namespace game
