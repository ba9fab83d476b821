/*
 * Picks the record for a level number from lists that Configure fills out of the catalogue.
 */
#include "game/flow/LevelConfigs.h"

#include "engine/base/Math.h"

namespace game {

namespace {
LevelInfoSO* entryAt(const std::vector<LevelInfoSO*>& list, int index) {
    // An empty list has no index to wrap to.
    if (list.empty()) return nullptr;
    int n = int(list.size());
    return list[eng::wrapIndex(index, n)];
}
}  // namespace

LevelInfoSO* LevelConfigs::Get(int level) const {
    if ((level & 1) == 0) return _chatLevelInfoSO;
    // With three rotation entries, level 5 gives 5 / 2 = 2, the last entry, and level 7 gives 3,
    // which wraps to entry 0.
    return entryAt(_miniGameLevelInfoSOs, level / 2);
}

LevelInfoSO* LevelConfigs::GetSpecial(int level) const { return entryAt(_specialLevelInfoSOs, level); }

void LevelConfigs::Configure(const LevelCatalogue& catalogue, eng::AssetRegistry& assets) {
    _chatLevelInfoSO = &levelRecordFor(assets, catalogue.chat);
    // Cleared first so that configuring again replaces the rotation instead of appending to it.
    _miniGameLevelInfoSOs.clear();
    for (TypeLevel k : catalogue.rotation) _miniGameLevelInfoSOs.push_back(&levelRecordFor(assets, k));
    _specialLevelInfoSOs.clear();
    for (TypeLevel k : catalogue.special) _specialLevelInfoSOs.push_back(&levelRecordFor(assets, k));
}

}  // namespace game
