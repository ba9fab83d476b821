// Values that outlive every reload of the gameplay scene but are not saved: the
// special-level flags and the count of losses since the last win. They belong to the
// running world (a relaunch, or a new test world, starts from zero), reached through the
// accessors below.
#pragma once

#include "engine/base/Assert.h"
#include "engine/core/World.h"

namespace game {

struct StaticState {
    int FailCount = 0;                  // losses since the last win
    bool IsPlaySpecialLevel = false;    // the next (or current) level is special
    bool IsPlayedSpecialLevel = false;  // a special level started under that flag
};

struct Static {
    static StaticState& state() {
        eng::World* w = eng::World::current();
        ENG_ASSERT(w, "Static values belong to a world: create an eng::World before the session runs");
        return w->services().getOrCreate<StaticState>();
    }
    static int& FailCount() { return state().FailCount; }
    static bool& IsPlaySpecialLevel() { return state().IsPlaySpecialLevel; }
    static bool& IsPlayedSpecialLevel() { return state().IsPlayedSpecialLevel; }
};

}  // namespace game
