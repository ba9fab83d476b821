/*
 * Keeps the registered level kinds and takes one from registration to a running level. Start calls
 * Build, which reuses a living root or loads the content if that was not yet tried, then asks the
 * kind to build. Load state and root sit together in the kind's entry, so they last as long as its
 * registration.
 */
#include "game/flow/LevelKindRegistry.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/flow/LevelInfoSO.h"

namespace game {

LevelKindRegistrySO& levelKinds(eng::World& world) {
    return world.assets().get<LevelKindRegistrySO>(LevelKindRegistrySO::kAssetName);
}

void LevelKindRegistrySO::Register(std::unique_ptr<LevelKind> kind) {
    // Read before the move below, which leaves kind null.
    TypeLevel type = kind->type();
    kinds_[type] = Entry{std::move(kind)};
}

void LevelKindRegistrySO::Unregister(TypeLevel type) { kinds_.erase(type); }

eng::GameObject* LevelKindRegistrySO::Built(TypeLevel type) const {
    auto it = kinds_.find(type);
    if (it == kinds_.end()) return nullptr;
    eng::GameObject* root = it->second.root.get();
    // A root already marked for destruction counts as gone, so Build makes a new one instead of
    // starting a dying object.
    return root && !root->isDestroyPending() ? root : nullptr;
}

eng::GameObject* LevelKindRegistrySO::Build(eng::World& world, TypeLevel type) {
    auto it = kinds_.find(type);
    if (it == kinds_.end()) return nullptr;  // reported when it is started
    if (eng::GameObject* root = Built(type)) return root;
    Entry& e = it->second;
    if (!e.loaded) {
        std::string error;
        // Marked before the outcome is known, so a failed load is not tried again on later builds.
        e.loaded = true;
        e.loadFailed = !e.kind->load(world, error);
        if (e.loadFailed) eng::log::error(error);  // once a run; the kind then builds nothing
    }
    if (e.loadFailed) return nullptr;
    eng::GameObject* root = e.kind->build(world);
    // A null build leaves an empty handle, so the next Build calls the kind again without
    // reloading its content.
    e.root = root ? root->handle() : eng::Handle<eng::GameObject>{};
    return root;
}

bool LevelKindRegistrySO::Start(const LevelStart& start) {
    TypeLevel type = start.level.TypeLevel;
    if (!Has(type)) {
        eng::log::error("Level kinds: nothing is registered for \"" + typeLevelName(type) +
                        "\" (register it in game/GameSetup.cpp); the level cannot start.");
        return false;
    }
    eng::GameObject* root = Build(start.world, type);
    if (!root) {
        eng::log::error("Level kinds: \"" + typeLevelName(type) + "\" built nothing; the level cannot start.");
        return false;
    }
    kinds_.at(type).kind->start(*root, start);
    return true;
}

}  // namespace game
