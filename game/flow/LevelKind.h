// The contract of a level kind: everything dispatch needs of a chat level, a puzzle or a
// mini-game, so that game/flow never includes a level's folder.
//
//   content  loaded and checked once per run (the registry caches it; a bad file is one
//            error line, and the kind then builds nothing)
//   build    makes the kind's objects, inactive, in the gameplay scene being built; only
//            the kind about to be played is built
//   start    receives what build made and the LevelStart: which record, which content
//            (the counter), and the LevelResult through which the level reports its end
//
// A kind with content registers with registerLevelKind<Content>(...) (LevelKindRegistry.h):
//
//   registerLevelKind<LockPatterns>(world, TypeLevel::Lock, "minigames/lock.json",
//       [](eng::World& w, const LockPatterns& c) { return &buildLockPattern(w, c).gameObject(); },
//       [](eng::GameObject& root, const LevelStart& s) {
//           root.getComponent<LockControl>()->Init(s.counter, s.result); });
//
// (buildRootOf and initOnStart in LevelKindRegistry.h write that usual pair for you.)
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "game/flow/TypeLevel.h"
#include "engine/core/Fwd.h"

namespace game {

class LevelInfoSO;

// How a level reports its end. The session decides what follows (the first report while
// playing wins; later ones are ignored there). An empty result reports nowhere, for a level
// built alone by a tool.
class LevelResult {
public:
    LevelResult() = default;
    LevelResult(std::function<void()> win, std::function<void()> lose) : win_(std::move(win)), lose_(std::move(lose)) {}

    void win() const {
        if (win_) win_();
    }
    void lose() const {
        if (lose_) lose_();
    }

private:
    std::function<void()> win_, lose_;
};

struct LevelStart {
    eng::World& world;
    const LevelInfoSO& level;  // the record being played
    int counter;               // the kind's counter: which content of the kind to use
    bool isTest;               // the controller's test override is on
    LevelResult result;        // where the level reports its win or loss

    void win() const { result.win(); }
    void lose() const { result.lose(); }
};

class LevelKind {
public:
    virtual ~LevelKind() = default;

    virtual TypeLevel type() const = 0;
    // Reads and checks the kind's content; false with `error` set when it is bad. Called
    // once per run, before the first build.
    virtual bool load(eng::World& world, std::string& error) = 0;
    // Builds the kind's root, inactive, in the active scene; null when it cannot.
    virtual eng::GameObject* build(eng::World& world) = 0;
    // Starts the level on the root that build made.
    virtual void start(eng::GameObject& root, const LevelStart& start) = 0;
};

}  // namespace game
