// The session's view of the save record: progress read from and written to the record that
// the scene's DataManager holds. Reads with no DataManager give the defaults; writes are
// dropped (the session never runs without one in the game's scenes).
#pragma once

#include "game/flow/IProgressRecord.h"

namespace game {

class DataManagerProgress final : public IProgressRecord {
public:
    int Level() const override;
    void SetLevel(int value) override;
    int LevelSpecial() const override;
    void SetLevelSpecial(int value) override;
    std::int64_t Coin() const override;
    void SetCoin(std::int64_t value) override;
    std::optional<int> FindLevelByGameType(int kind) const override;
    void SetLevelByGameType(int kind, int value) override;
    void Save() override;
};

}  // namespace game
