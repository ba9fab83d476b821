/*
 * Maps each level kind to its record class and fetches the shared record from the asset registry.
 */
#include "game/flow/LevelInfoSO.h"

#include <string>

namespace game {

namespace {
template <class Record>
LevelInfoSO& make(eng::AssetRegistry& assets, TypeLevel kind) {
    auto& r = assets.get<Record>("LevelInfo." + typeLevelName(kind));
    // Set before validation: the fixed classes then write the same kind again, while LevelLockInfo
    // and LevelChargeThePhoneInfo rely on this assignment.
    r.TypeLevel = kind;
    r.OnValidate();
    return r;
}
}  // namespace

LevelInfoSO& levelRecordFor(eng::AssetRegistry& assets, TypeLevel kind) {
    switch (kind) {
        case TypeLevel::Messenger: return make<LevelMessengerInfo>(assets, kind);
        case TypeLevel::Memorize: return make<LevelMemorizeInfo>(assets, kind);
        case TypeLevel::ChooseName: return make<LevelChooseNameInfo>(assets, kind);
        case TypeLevel::CleanPicture: return make<LevelCleanPictureInfo>(assets, kind);
        case TypeLevel::PullThePin: return make<LevelPullThePinInfo>(assets, kind);
        case TypeLevel::CleanMobile: return make<LevelCleanMobile>(assets, kind);
        case TypeLevel::Lock: return make<LevelLockInfo>(assets, kind);
        case TypeLevel::ChargeThePhone: return make<LevelChargeThePhoneInfo>(assets, kind);
        // Kinds without a record class, such as Maze, use the plain base; the kind in the asset
        // name keeps their records apart.
        default: return make<LevelInfoSO>(assets, kind);
    }
}

}  // namespace game
