// What the fault suite tried and what it lost, tallied over the whole program and printed
// on one line at its end, and the records its saves write: each level has one record, so a
// loaded record tells which save it came from and whether it is whole.
#pragma once

#include <cstdio>

#include "engine/platform/Log.h"
#include "game/save/SaveData.h"

namespace save_test {

struct FaultFigures {
    int killPoints = 0;      // children killed in the middle of a save
    int injectedErrors = 0;  // failures returned by the failing layer
    int powerCuts = 0;       // cuts of the simulated device
    int recordsLost = 0;     // loads older than the last successful save, or not a whole record
    int mainFileChecks = 0;  // failed or killed saves after which the save file itself was loaded
    int fallbacks = 0;       // of those, starts that fell back to the backup or the defaults instead

    void print() const {
        std::printf("save faults: %d kill points, %d injected errors, %d power cuts, %d records lost; "
                    "%d starts after a failed save, %d fell back from the save file\n",
                    killPoints, injectedErrors, powerCuts, recordsLost, mainFileChecks, fallbacks);
    }
};

inline FaultFigures& figures() {
    static FaultFigures f;  // the program's one tally
    return f;
}

// The record saved at `level`; level 0 is the defaults, what a first start has.
inline game::SaveData recordFor(int level) {
    game::SaveData d;
    d.Level = level;
    d.LevelSpecial = level / 3;
    d.Coin = std::int64_t(level) * 1000003;
    d.IsMusic = level % 2 == 0;
    if (level > 0) {
        d.NamePlayer = "p" + std::to_string(level);
        d.LevelByGameTypes[0] = level;
        d.LevelByGameTypes[5] = level / 2;
    }
    return d;
}

// A load is good when it is a whole record no older than the last successful save and no
// newer than the last attempted one. Counts a loss otherwise.
inline bool goodLoad(const game::SaveData& loaded, int lastSucceeded, int lastAttempted) {
    bool good = loaded == recordFor(loaded.Level) && loaded.Level >= lastSucceeded && loaded.Level <= lastAttempted;
    if (!good) ++figures().recordsLost;
    return good;
}

// After a failed or killed save over a whole save file, a start must load that file itself:
// a start that falls back says so on an error line. Counts a fallback otherwise.
inline bool loadedFromSaveFile(const eng::LogCapture& startLog) {
    ++figures().mainFileChecks;
    bool fromSaveFile = startLog.texts(eng::LogLevel::Error).empty();
    if (!fromSaveFile) ++figures().fallbacks;
    return fromSaveFile;
}

}  // namespace save_test
