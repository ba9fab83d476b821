// The level catalogue of the gameplay scene: turns a level number into the record to
// play. Even levels are chat levels; odd level 2k+1 plays rotation entry k modulo the
// rotation's length; special level n plays special entry n modulo that list's length.
#pragma once

#include <vector>

#include "engine/core/AssetRegistry.h"
#include "game/flow/LevelCatalogue.h"
#include "game/flow/LevelInfoSO.h"
#include "game/flow/Singleton.h"

namespace game {

class LevelConfigs : public Singleton<LevelConfigs> {
public:
    LevelInfoSO* _chatLevelInfoSO = nullptr;          // the record of every chat level
    std::vector<LevelInfoSO*> _miniGameLevelInfoSOs;  // the rotation, in play order
    std::vector<LevelInfoSO*> _specialLevelInfoSOs;   // the special levels, in play order

    // The record of regular level `level` (0 or more); empty only when the catalogue is.
    LevelInfoSO* Get(int level) const;
    // The record of special level `level` (0 or more); empty only when the list is.
    LevelInfoSO* GetSpecial(int level) const;

    // Fills the three fields with the shared record assets of the catalogue's kinds.
    void Configure(const LevelCatalogue& catalogue, eng::AssetRegistry& assets);
};

}  // namespace game
