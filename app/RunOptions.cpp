/*
 * Turns the command line into one RunOptions value, or into an exit code when the program should
 * stop at once. Options are bound by reference to fields or locals, so parsing writes straight
 * into them and an option that is not given keeps its default. Rules that span several options are
 * applied after parsing, because a validator sees one value at a time. On success exitCode is left
 * untouched.
 */
#include "app/RunOptions.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <string>

namespace app {

namespace {
// CLI11's PositiveNumber lets "nan" through (every comparison with it is false).
const CLI::Validator kFinitePositive(
    [](std::string& text) -> std::string {
        double d = 0;
        try {
            // stod throws for text with no leading number and for values out of range, so 1e999
            // also ends in the catch.
            d = std::stod(text);
        } catch (const std::exception&) {
            return "must be a number";
        }
        // An empty string tells CLI11 the value is accepted; other text is the error shown.
        return std::isfinite(d) && d > 0 ? std::string() : "must be a finite number above 0";
    },
    "SECONDS > 0");
}  // namespace

std::optional<RunOptions> parseOptions(int argc, char** argv, int& exitCode) {
    RunOptions o;
    CLI::App cli{"Phone Tales: chat levels and mini-games, one level after another."};
    cli.add_flag("--headless", o.headless, "No window: virtual clock with a fixed frame time");
    cli.add_option("--seed", o.seed, "Seed of the shared random generator");
    // Parsed into plain locals first, so that the optional fields stay empty unless the option was
    // given.
    long frames = 0;
    double seconds = 0;
    auto* f = cli.add_option("--frames", frames, "Stop after N frames");
    auto* s = cli.add_option("--seconds", seconds, "Stop after S seconds of run time")->check(kFinitePositive);
    cli.add_option("--frame-time", o.frameTime, "Headless frame time in seconds")->check(kFinitePositive);
    cli.add_option("--data-dir", o.dataDir, "Data folder (save file, preferences, log)");
    cli.add_option("--content", o.contentDir, "Content folder");
    cli.add_option("--scene", o.scene, "First scene to load (e.g. gallery)");
    cli.add_option("--script", o.script, "Scripted input file (see engine/input/InputScript.h)");
    std::vector<std::string> shotFiles;
    std::vector<double> shotTimes;
    cli.add_option("--screenshot", shotFiles, "Write a PNG of the frame at the matching --at");
    cli.add_option("--at", shotTimes, "Seconds at which the matching --screenshot is taken")->check(kFinitePositive);
    cli.add_flag("--cheats", o.cheats, "Show the cheat panel");
    cli.add_option("--audio-out", o.audioOut, "Headless: write the mix that would be heard to this WAV file");
    cli.add_flag("--stand-in-levels", o.standInLevels,
                 "Play every level as a stand-in card (skip or lose); headless runs press it themselves");
    cli.add_flag("--draw", o.draw, "Headless: draw every frame (by default only the frames screenshots need)");
    bool window = false;
    cli.add_flag("--bot", o.bot, "Play levels one after another through pointer input, then print a summary");
    cli.add_option("--levels", o.botLevels, "Bot: levels to play")->check(CLI::PositiveNumber);
    cli.add_option("--lose-every", o.loseEvery, "Bot: lose every K-th level on purpose (0: never)")->check(CLI::NonNegativeNumber);
    cli.add_option("--kind", o.kinds, "Bot: start only these level kinds (e.g. PullThePin Lock)");
    cli.add_flag("--window", window, "Bot: play in a window instead of headless");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Asking for help also arrives here as a ParseError; exit prints the help or the error and
        // returns the matching code, 0 for help.
        exitCode = cli.exit(e);
        return std::nullopt;
    }
    // Files and times pair up by position, so the loop below may index both only when the counts
    // agree.
    if (shotFiles.size() != shotTimes.size()) {
        std::fprintf(stderr, "every --screenshot needs its --at (got %zu and %zu)\n", shotFiles.size(),
                     shotTimes.size());
        exitCode = 2;
        return std::nullopt;
    }
    for (std::size_t i = 0; i < shotFiles.size(); ++i) o.shots.push_back({shotFiles[i], shotTimes[i]});
    if (o.bot && !window) o.headless = true;
    // count() tells an explicit 0 from an absent option: --frames 0 sets a limit that is reached
    // before the first frame.
    if (f->count()) o.frames = frames;
    if (s->count()) o.seconds = seconds;
    return o;
}

}  // namespace app
