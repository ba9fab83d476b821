#include "app/Runner.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <memory>

#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/TimeSource.h"

namespace app {

namespace {

bool limitReached(const RunOptions& o, const eng::World& w) {
    if (o.frames && long(w.clock().frameCount()) >= *o.frames) return true;
    if (o.seconds && w.clock().realtimeSinceStartup() + 1e-9 >= *o.seconds) return true;
    return false;
}

// Screenshots still to take, in time order.
class ShotQueue {
public:
    explicit ShotQueue(std::vector<Shot> shots) : shots_(std::move(shots)) {
        std::stable_sort(shots_.begin(), shots_.end(), [](auto& a, auto& b) { return a.at < b.at; });
    }
    void take(double now, eng::Display& display) {
        while (next_ < shots_.size() && shots_[next_].at <= now + 1e-9) {
            const Shot& s = shots_[next_++];
            if (display.savePng(s.file)) eng::log::info("Screenshot " + s.file);
        }
    }

private:
    std::vector<Shot> shots_;
    std::size_t next_ = 0;
};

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

    eng::DisplayOptions displayOptions;
    displayOptions.headless = o.headless;
    displayOptions.title = "Phone Tales";
    auto display = eng::Display::open(displayOptions);
    if (!display) return 1;
    // The world is declared after the display so that it (and its render system) goes first.
    eng::World world(o.seed);
    world.setPlatform(std::make_unique<eng::Platform>(dataDir));
    if (o.headless) world.setWallClock(eng::WallClock::fixed(eng::WallClock::fromUtc(2026, 1, 5, 9, 0, 0)));

    world.addSystem<eng::RenderSystem>(*display);
    ShotQueue shots(o.shots);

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
        shots.take(world.clock().realtimeSinceStartup(), *display);
    }
    world.notifyQuit();
    world.shutdown();
    eng::log::openLogFile({});
    return 0;
}

}  // namespace app
