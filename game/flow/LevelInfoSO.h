// The level record: one data asset per catalogue entry, saying only which kind of level it
// is. The record classes below are what designers pick for each kind; six of them fix
// their kind when validated, the others keep what the designer set.
#pragma once

#include <memory>

#include "engine/core/AssetRegistry.h"
#include "game/flow/TypeLevel.h"

namespace game {

class LevelInfoSO : public eng::DataAsset {
public:
    ::game::TypeLevel TypeLevel = ::game::TypeLevel::Messenger;

    // Run whenever a record is edited or loaded.
    virtual void OnValidate() {}
};

// A record class that overwrites its kind on validation.
template <TypeLevel Kind>
class FixedKindLevelInfo : public LevelInfoSO {
public:
    void OnValidate() override { TypeLevel = Kind; }
};

class LevelMessengerInfo : public FixedKindLevelInfo<TypeLevel::Messenger> {};
class LevelMemorizeInfo : public FixedKindLevelInfo<TypeLevel::Memorize> {};
class LevelChooseNameInfo : public FixedKindLevelInfo<TypeLevel::ChooseName> {};
class LevelCleanPictureInfo : public FixedKindLevelInfo<TypeLevel::CleanPicture> {};
class LevelPullThePinInfo : public FixedKindLevelInfo<TypeLevel::PullThePin> {};
class LevelCleanMobile : public FixedKindLevelInfo<TypeLevel::CleanMobile> {};
// These two have no validation step: their kind is whatever the designer set.
class LevelLockInfo : public LevelInfoSO {};
class LevelChargeThePhoneInfo : public LevelInfoSO {};

// The record asset for `kind`, of the record class designers use for it, named
// "LevelInfo.<Kind>", with its kind set and validated. Records hold nothing but the kind,
// so every entry of one kind shares one record.
LevelInfoSO& levelRecordFor(eng::AssetRegistry& assets, TypeLevel kind);

}  // namespace game
