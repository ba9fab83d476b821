// Level kinds register their starter here under their TypeLevel, the way scenes register
// by name, so level dispatch never includes a level's folder. A starter builds and starts
// its level in the gameplay scene when the scene is ready.
#pragma once

#include <functional>
#include <map>

#include "engine/core/AssetRegistry.h"
#include "game/flow/TypeLevel.h"

namespace eng {
class World;
}

namespace game {

class LevelInfoSO;

struct LevelStart {
    eng::World& world;
    const LevelInfoSO& level;  // the record being played
    int counter;               // the kind's counter: which content of the kind to use
    bool isTest;               // the controller's test override is on
};

using LevelStarter = std::function<void(const LevelStart&)>;

class LevelKindRegistrySO : public eng::DataAsset {
public:
    static constexpr const char* kAssetName = "LevelKinds";

    void Register(TypeLevel kind, LevelStarter starter) { starters_[kind] = std::move(starter); }
    void Unregister(TypeLevel kind) { starters_.erase(kind); }
    const LevelStarter* Find(TypeLevel kind) const {
        auto it = starters_.find(kind);
        return it == starters_.end() ? nullptr : &it->second;
    }

private:
    std::map<TypeLevel, LevelStarter> starters_;
};

}  // namespace game
