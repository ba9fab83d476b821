// Level kinds register their starter here under their TypeLevel, the way scenes register
// by name, so level dispatch never includes a level's folder. A starter builds and starts
// its level in the gameplay scene when the scene is ready. Kinds whose level lives in
// scene objects also add a gameplay-scene contributor: the gameplay builder calls every
// contributor, so those objects are built without game/boot including the kind's folder.
#pragma once

#include <functional>
#include <map>
#include <string>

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
using SceneContributor = std::function<void(eng::World&)>;

class LevelKindRegistrySO : public eng::DataAsset {
public:
    static constexpr const char* kAssetName = "LevelKinds";

    void Register(TypeLevel kind, LevelStarter starter) { starters_[kind] = std::move(starter); }
    void Unregister(TypeLevel kind) { starters_.erase(kind); }
    const LevelStarter* Find(TypeLevel kind) const {
        auto it = starters_.find(kind);
        return it == starters_.end() ? nullptr : &it->second;
    }

    // Contributors by name (registering a name again replaces it), called in name order.
    void SetGameplayContributor(std::string name, SceneContributor build) {
        contributors_[std::move(name)] = std::move(build);
    }
    void BuildGameplayScene(eng::World& world) const {
        for (auto& [name, build] : contributors_)
            if (build) build(world);
    }

private:
    std::map<TypeLevel, LevelStarter> starters_;
    std::map<std::string, SceneContributor> contributors_;
};

}  // namespace game
