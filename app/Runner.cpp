#include "app/Runner.h"

#include <cmath>
#include <memory>

#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/time/TimeSource.h"

namespace app {

namespace {

bool limitReached(const RunOptions& o, const eng::World& w) {
    if (o.frames && long(w.clock().frameCount()) >= *o.frames) return true;
    if (o.seconds && w.clock().realtimeSinceStartup() + 1e-9 >= *o.seconds) return true;
    return false;
}

}  // namespace

int run(const RunOptions& o) {
    std::string dataDir = o.dataDir.empty() ? eng::DataFolder::defaultPath() : o.dataDir;
    if (!eng::DataFolder::ensure(dataDir)) return 1;
    eng::log::openLogFile(dataDir + "/log.txt");

    std::optional<eng::InputScript> script;
    if (!o.script.empty()) {
        std::string err;
        script = eng::InputScript::load(o.script, err);
        if (!script) {
            eng::log::error(err);
            return 2;
        }
    }

    eng::World world(o.seed);
    world.setPlatform(std::make_unique<eng::Platform>(dataDir));
    if (o.headless) world.setWallClock(eng::WallClock::fixed(eng::WallClock::fromUtc(2026, 1, 5, 9, 0, 0)));

    if (!world.scenes().isRegistered(o.scene)) {
        eng::log::error("Unknown scene '" + o.scene + "'.");
        return 2;
    }
    world.scenes().loadSceneAsync(o.scene);

    std::unique_ptr<eng::TimeSource> time;
    if (o.headless) time = std::make_unique<eng::VirtualTimeSource>(o.frameTime);
    else time = std::make_unique<eng::SteadyTimeSource>();

    while (!world.quitRequested() && !limitReached(o, world)) {
        if (script) script->feed(world.clock().realtimeSinceStartup(), world.input());
        world.tick(time->frameDelta());
    }
    world.notifyQuit();
    world.shutdown();
    eng::log::openLogFile({});
    return 0;
}

}  // namespace app
