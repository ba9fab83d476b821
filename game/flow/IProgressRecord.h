// The part of the save record the session and level dispatch read and write: the level
// reached, the special level reached, the coins and the per-kind counters, and the save.
// The save system provides it; setters only store, Save() writes the file.
#pragma once

#include <cstdint>
#include <optional>

namespace game {

class IProgressRecord {
public:
    virtual ~IProgressRecord() = default;
    virtual int Level() const = 0;
    virtual void SetLevel(int value) = 0;
    virtual int LevelSpecial() const = 0;
    virtual void SetLevelSpecial(int value) = 0;
    virtual std::int64_t Coin() const = 0;
    virtual void SetCoin(std::int64_t value) = 0;
    // LevelByGameTypes: the counter of a kind (its integer value), if it has an entry.
    virtual std::optional<int> FindLevelByGameType(int kind) const = 0;
    virtual void SetLevelByGameType(int kind, int value) = 0;
    virtual void Save() = 0;
};

}  // namespace game
