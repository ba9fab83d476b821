// Performance harness. Each figure is printed beside the bare SDL loop of the same run.
#include <cstdio>
#include <cstdlib>

#include "bench/AudioBench.h"
#include "bench/BareSdlLoop.h"
#include "bench/ChatBench.h"
#include "bench/EngineBench.h"
#include "bench/Harness.h"
#include "bench/RenderBench.h"
#include "bench/ReloadBench.h"
#include "bench/PullThePinBench.h"
#include "engine/platform/Log.h"

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    eng::log::setConsoleEnabled(false);

    bench::Figure bare{"bare SDL loop (poll, clear, present)", 0};
    {
        bench::BareSdlLoop loop;
        bare.microsPerFrame = bench::fastestMicros(9, 300, [&] { loop.frame(); });
    }
    std::printf("%-58s %9.1f us\n", bare.name.c_str(), bare.microsPerFrame);

    bench::report(bench::engineUpdateFrame(), bare, 0, 500);
    bench::report(bench::renderFrame(), bare, 3.0);
    bench::report(bench::chatFrame(), bare, 3.0);
    bench::reportPullThePin(bench::pullThePinFrame());
    bench::report(bench::gameplayReload(), bare, 0, 5000);
    bench::reportAudioMix();
    return 0;
}
