/*
 * Forwards progress reads and writes to the live record, looking the DataManager up anew on each
 * call, so no copy is held here that could go stale. Setters change memory only; nothing reaches
 * the disk until Save() is called.
 */
#include "game/save/DataManagerProgress.h"

#include "game/save/DataManager.h"

namespace game {

namespace {
SaveData* record() {
    DataManager* dm = DataManager::I();
    return dm ? &dm->SaveData() : nullptr;
}
}  // namespace

int DataManagerProgress::Level() const { return record() ? record()->Level : 0; }
void DataManagerProgress::SetLevel(int value) {
    if (auto* r = record()) r->Level = value;
}
int DataManagerProgress::LevelSpecial() const { return record() ? record()->LevelSpecial : 0; }
void DataManagerProgress::SetLevelSpecial(int value) {
    if (auto* r = record()) r->LevelSpecial = value;
}
std::int64_t DataManagerProgress::Coin() const { return record() ? record()->Coin : 0; }
void DataManagerProgress::SetCoin(std::int64_t value) {
    if (auto* r = record()) r->Coin = value;
}

// A kind with no counter gives nullopt, not 0, so a caller can tell it from a stored count of 0.
std::optional<int> DataManagerProgress::FindLevelByGameType(int kind) const {
    auto* r = record();
    int value = 0;
    if (r && r->LevelByGameTypes.TryGetValue(kind, value)) return value;
    return std::nullopt;
}

void DataManagerProgress::SetLevelByGameType(int kind, int value) {
    if (auto* r = record()) r->LevelByGameTypes[kind] = value;
}

void DataManagerProgress::Save() {
    if (DataManager* dm = DataManager::I()) dm->Save();
}

}  // namespace game
