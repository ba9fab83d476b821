// The level kinds of the game, by TypeLevel: each kind registers itself once (a line in
// game/GameSetup.cpp), dispatch builds and starts the kind it plays through here, so
// game/flow never includes a level's folder. A kind's content is loaded at its first build
// and kept for the run; what a build made is kept as a handle, which empties when the
// gameplay scene is unloaded, so the next load builds it again from its designed state.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/Handle.h"
#include "engine/core/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "game/flow/ContentFolder.h"
#include "game/flow/LevelKind.h"
#include "engine/core/Fwd.h"

namespace game {

class LevelKindRegistrySO : public eng::DataAsset {
public:
    static constexpr const char* kAssetName = "LevelKinds";

    // Registering a kind again replaces it (and forgets what it built).
    void Register(std::unique_ptr<LevelKind> kind);
    void Unregister(TypeLevel type);
    bool Has(TypeLevel type) const { return kinds_.count(type) != 0; }

    // Builds `type` into the active scene unless this scene has it built already; the root,
    // or null for a kind that is not registered or cannot build (bad content: one error
    // line a run).
    eng::GameObject* Build(eng::World& world, TypeLevel type);
    // The root that Build made and that still lives, or null.
    eng::GameObject* Built(TypeLevel type) const;
    // Builds the record's kind when needed and starts it; false (with one error line) when
    // no kind is registered for it or it cannot build.
    bool Start(const LevelStart& start);

private:
    struct Entry {
        std::unique_ptr<LevelKind> kind;
        bool loaded = false, loadFailed = false;
        eng::Handle<eng::GameObject> root;
    };
    std::map<TypeLevel, Entry> kinds_;
};

// A kind whose content is one designer file read with Content::Load(path, error).
template <class Content>
class ContentLevelKind final : public LevelKind {
public:
    using BuildFn = std::function<eng::GameObject*(eng::World&, const Content&)>;
    using StartFn = std::function<void(eng::GameObject&, const LevelStart&)>;

    ContentLevelKind(TypeLevel type, std::string file, BuildFn build, StartFn start)
        : type_(type), file_(std::move(file)), build_(std::move(build)), start_(std::move(start)) {}

    TypeLevel type() const override { return type_; }
    bool load(eng::World& world, std::string& error) override {
        content_ = Content::Load(world.assets().get<ContentFolderSO>(ContentFolderSO::kAssetName).file(file_), error);
        return content_.has_value();
    }
    eng::GameObject* build(eng::World& world) override { return content_ ? build_(world, *content_) : nullptr; }
    void start(eng::GameObject& root, const LevelStart& s) override { start_(root, s); }

private:
    TypeLevel type_;
    std::string file_;
    BuildFn build_;
    StartFn start_;
    std::optional<Content> content_;
};

// A kind with nothing to load (its objects are all in code).
class PlainLevelKind final : public LevelKind {
public:
    using BuildFn = std::function<eng::GameObject*(eng::World&)>;
    using StartFn = std::function<void(eng::GameObject&, const LevelStart&)>;

    PlainLevelKind(TypeLevel type, BuildFn build, StartFn start)
        : type_(type), build_(std::move(build)), start_(std::move(start)) {}

    TypeLevel type() const override { return type_; }
    bool load(eng::World&, std::string&) override { return true; }
    eng::GameObject* build(eng::World& world) override { return build_(world); }
    void start(eng::GameObject& root, const LevelStart& s) override { start_(root, s); }

private:
    TypeLevel type_;
    BuildFn build_;
    StartFn start_;
};

LevelKindRegistrySO& levelKinds(eng::World& world);

// The one registration line of a kind with a content file.
template <class Content>
void registerLevelKind(eng::World& world, TypeLevel type, std::string contentFile,
                       typename ContentLevelKind<Content>::BuildFn build,
                       typename ContentLevelKind<Content>::StartFn start) {
    levelKinds(world).Register(
        std::make_unique<ContentLevelKind<Content>>(type, std::move(contentFile), std::move(build), std::move(start)));
}

// The usual pair for a kind whose root holds one controller: build returns the controller,
// and the start calls its Init(counter, result).
//   registerLevelKind<LockPatterns>(world, TypeLevel::Lock, "minigames/lock.json",
//                                   buildRootOf(buildLockPattern), initOnStart<LockControl>());
template <class Control, class Content>
typename ContentLevelKind<Content>::BuildFn buildRootOf(Control& (*build)(eng::World&, const Content&)) {
    return [build](eng::World& w, const Content& c) { return &build(w, c).gameObject(); };
}
template <class Control>
PlainLevelKind::StartFn initOnStart() {
    return [](eng::GameObject& root, const LevelStart& s) { root.getComponent<Control>()->Init(s.counter, s.result); };
}

inline void registerLevelKind(eng::World& world, TypeLevel type, PlainLevelKind::BuildFn build,
                              PlainLevelKind::StartFn start) {
    levelKinds(world).Register(std::make_unique<PlainLevelKind>(type, std::move(build), std::move(start)));
}

}  // namespace game
