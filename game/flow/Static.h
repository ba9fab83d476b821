// Process-wide values that outlive every reload of the gameplay scene: the special-level
// flags and the count of losses since the last win. They are not saved.
#pragma once

namespace game {

struct Static {
    static inline int FailCount = 0;                // losses since the last win
    static inline bool IsPlaySpecialLevel = false;  // the next (or current) level is special
    static inline bool IsPlayedSpecialLevel = false;  // a special level started under that flag

    // The values of a fresh process (a relaunch, or a test).
    static void Reset() {
        FailCount = 0;
        IsPlaySpecialLevel = false;
        IsPlayedSpecialLevel = false;
    }
};

}  // namespace game
