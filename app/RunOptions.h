// Command-line options of the game executable.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Shot {
    std::string file;
    double at = 0;  // seconds since the start of the run
};

struct RunOptions {
    bool headless = false;
    std::uint64_t seed = 1;
    std::optional<long> frames;     // stop after this many frames
    std::optional<double> seconds;  // stop after this much run time
    double frameTime = 1.0 / 60;    // headless virtual frame time
    std::string dataDir;            // empty: the per-user default
    std::string contentDir;         // empty: the source tree's content/
    std::string scene = "Initialization";
    std::string script;             // scripted input file
    std::vector<Shot> shots;
    bool cheats = false;
    bool standInLevels = false;    // every level a stand-in card
    std::string audioOut;          // headless: the mix as a WAV file
    bool draw = false;             // headless: draw every frame, not only those screenshots need

    // The playthrough bot (app/bot/Bot.h).
    bool bot = false;
    int botLevels = 100;
    int loseEvery = 10;  // bot: every tenth level lost on purpose unless told otherwise
    std::vector<std::string> kinds;  // dispatch starts only these kinds
};

// Parses argv; returns nothing (after printing help or an error) when the program should
// exit with `exitCode`.
std::optional<RunOptions> parseOptions(int argc, char** argv, int& exitCode);

}  // namespace app
