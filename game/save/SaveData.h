// The player's whole progress and switches: the one record the game saves. Other parts
// change its fields in place through DataManager::I()->SaveData().
#pragma once

#include <cstdint>
#include <string>

#include "game/save/IntIntDictionary.h"

namespace game {

struct SaveData {
    std::int32_t Level = 0;         // regular level to play next, from 0
    std::int32_t LevelSpecial = 0;  // next special level, from 0
    std::int64_t Coin = 0;          // coins owned
    std::string NamePlayer;         // kept in the file; nothing changes it
    bool IsHapic = true;            // haptic feedback switch
    bool IsSound = true;            // sound-effect switch
    bool IsMusic = true;            // music switch
    bool IsMasterSound = true;      // master sound switch
    IntIntDictionary LevelByGameTypes;  // level kind -> levels of that kind completed

    bool operator==(const SaveData&) const = default;
};

}  // namespace game
