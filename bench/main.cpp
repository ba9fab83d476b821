// Performance harness: each figure beside the bare program doing the same work, measured in
// the same run, reported as a ratio against its budget. Exits with 1 when a figure is over
// its budget. Run it pinned to one core (taskset -c 2 build/bench/bench); CI does not run it.
//
//   bench                  every figure
//   bench --only NAME      one figure alone, for a profiler: minigame, pullpin, launch, gallery or cleanmobile
//   bench --child MODE     internal: a scene run for the memory figures (engine | bare)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/AudioBench.h"
#include "bench/ChatBench.h"
#include "bench/CleanMobileBench.h"
#include "bench/EngineBench.h"
#include "bench/FrameBench.h"
#include "bench/Harness.h"
#include "bench/MiniGameBench.h"
#include "bench/PullThePinBench.h"
#include "bench/ReloadBench.h"
#include "bench/Rss.h"
#include "engine/platform/Log.h"

namespace {

void memoryRows(bench::Table& table) {
    std::string self = bench::selfPath();
    bench::Pair scene{bench::peakRssMb(self, {"--child", "engine"}), bench::peakRssMb(self, {"--child", "bare"})};
    table.row("peak RSS: sprite scene, 600 frames", scene, 1.5, "MB");
    auto game = std::filesystem::path(self).parent_path().parent_path() / "phonetales";
    auto data = std::filesystem::temp_directory_path() / "phonetales-bench-rss";
    std::filesystem::remove_all(data);
    double run = bench::peakRssMb(game.string(), {"--headless", "--seconds", "20", "--data-dir", data.string()});
    std::filesystem::remove_all(data);
    table.absolute("peak RSS: 20 s headless game run", run, 36, "MB");
    // A headless run draws only the frames a screenshot needs; drawn, every picture cache fills.
    double drawn = bench::peakRssMb(game.string(), {"--headless", "--draw", "--seconds", "20", "--data-dir", data.string()});
    std::filesystem::remove_all(data);
    table.absolute("peak RSS: the same run drawing every frame", drawn, 36, "MB");
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    eng::log::setConsoleEnabled(false);
    if (argc == 3 && std::strcmp(argv[1], "--only") == 0) {  // one figure, for a profiler
        bench::Table table;
        std::string only = argv[2];
        if (only == "minigame") table.row("mini-game frame", bench::miniGameFrame(), 1.5);
        else if (only == "pullpin") table.row("pull the pin frame", bench::pullThePinFrame(), 1.2);
        else if (only == "launch") table.row("launch to first content frame", bench::launchToContent(false), 1.3);
        else if (only == "gallery") table.row("gallery launch", bench::launchToContent(true), 2.0);
        else if (only == "cleanmobile") bench::cleanMobileRows(table);
        else return 2;
        return table.overBudget() ? 1 : 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return bench::runChild(argv[2]);

    bench::Table table;
    bench::Pair steady = bench::steadyFrame();
    table.row("steady frame: 200 emoji sprites + 30 lines of text", steady, 1.10);
    table.row("mini-game frame: pull the pin, in-game panel, banner", bench::miniGameFrame(), 1.5);
    table.row("pull the pin frame vs bare Box2D step, same bodies", bench::pullThePinFrame(), 1.2);
    table.row("launch to first content frame: sprite scene", bench::launchToContent(false), 1.3);
    table.row("launch to first content frame: gallery", bench::launchToContent(true), 2.0);
    memoryRows(table);
    table.absolute("engine update: 1,000 components + 200 tweens", bench::engineUpdateFrame().microsPerFrame, 500, "us");
    table.absolute("gameplay scene reload: unload, load, first frame", bench::gameplayReload().microsPerFrame, 5000, "us");
    // A chat frame may cost what the bare program's steady frame costs in the same run.
    table.row("chat: messenger with a 30-bubble thread vs the bare steady frame",
              {bench::chatFrame().microsPerFrame, steady.bare}, 1.0);
    bench::cleanMobileRows(table);
    bench::reportAudioMix();
    return table.overBudget() ? 1 : 0;
}
