#include "app/Runner.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <cmath>
#include <cstdlib>
#include <vector>
#include <memory>

#include "app/bot/BotRun.h"
#include "app/gallery/GalleryScene.h"
#include "app/standins/StandIns.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "game/flow/ContentFolder.h"
#include "game/GameSetup.h"
#include "game/ui/GameOptionsSO.h"
#include "engine/backend/SdlInputBackend.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/sdk/SdkOverlayLayer.h"
#include "engine/sdk/SdkServices.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderLayer.h"
#include "engine/input/InputScript.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/QuitSignal.h"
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
    // True when a screenshot falls due by `time`.
    bool dueBy(double time) const { return next_ < shots_.size() && shots_[next_].at <= time + 1e-9; }
    void take(double now, eng::Display& display) {
        while (next_ < shots_.size() && shots_[next_].at <= now + 1e-9) {
            const Shot& s = shots_[next_++];
            if (display.savePng(s.file)) eng::log::info("Screenshot " + s.file);
            else failed_ = true;  // the display has logged why
        }
    }
    bool failed() const { return failed_; }

private:
    std::vector<Shot> shots_;
    std::size_t next_ = 0;
    bool failed_ = false;
};

// Keeps a window at the target frame rate (60 when none is set) without spinning.
class FramePacer {
public:
    void wait(int targetFps) {
        double frame = 1.0 / (targetFps > 0 ? targetFps : 60);
        next_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(frame));
        auto now = std::chrono::steady_clock::now();
        if (next_ < now - std::chrono::milliseconds(100)) next_ = now;  // fell behind: do not race
        std::this_thread::sleep_until(next_);
    }

private:
    std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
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

    if (o.headless) {
        // No window and no sound card needed: SDL's dummy drivers keep it quiet.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    eng::DisplayOptions displayOptions;
    displayOptions.headless = o.headless;
    displayOptions.title = "Phone Tales";
    auto display = eng::Display::open(displayOptions);
    if (!display) return 1;
    eng::catchQuitSignals();
    // The world is declared after the display so that it (and its render system) goes first.
    eng::World world(o.seed);
    world.setPlatform(std::make_unique<eng::Platform>(dataDir));
    if (o.headless) world.setWallClock(eng::WallClock::fixed(eng::WallClock::fromUtc(2026, 1, 5, 9, 0, 0)));

    // The standard systems, in frame order within each phase. The vendor services come
    // first so that their overlays see a press before the game does.
    eng::sdk::SdkInstallOptions sdkOptions;
    sdkOptions.contentDir = o.contentDir.empty() ? game::ContentFolderSO{}.path : o.contentDir;
    sdkOptions.headless = o.headless;
    auto& sdk = eng::sdk::SdkServices::install(world, sdkOptions);
    bool autoplay = o.headless && o.script.empty() && !o.bot;
    if (autoplay) {
        // Nobody is there to press: the consent form answers and advertisements close by
        // themselves, as the stand-in cards do (after the advertisement has run its time).
        auto& st = sdk.settings();
        if (st.consent.autoAnswer == eng::sdk::FormAnswer::None) st.consent.autoAnswer = eng::sdk::FormAnswer::Consent;
        if (st.fullScreen.autoCloseSeconds < 0) st.fullScreen.autoCloseSeconds = 16;
    }
    // A window plays on the sound device (silent after one warning when there is none); a
    // headless run mixes silently, into a WAV file when asked.
    eng::AudioOptions audio;
    audio.output = o.headless ? eng::AudioOutput::Silent : eng::AudioOutput::Device;
    audio.recordTo = o.headless ? o.audioOut : std::string();
    if (!o.headless && !o.audioOut.empty()) eng::log::warn("--audio-out is for headless runs; the window plays on the device.");
    eng::AudioSystem::install(world, audio);
    world.addSystem<eng::Physics2DWorld>(&world);
    world.addSystem<eng::EventSystem>(world);
    auto& renderSystem = world.addSystem<eng::RenderSystem>(*display);
    // Until a frame is drawn the overlay would not know the view it is laid out in.
    sdk.overlay().setViewSize(display->viewSize());
    world.addSystem<eng::UiRenderLayer>(world, renderSystem);
    auto sdkLayer = std::make_unique<eng::sdk::SdkOverlayLayer>(renderSystem, sdk, world);
    std::unique_ptr<eng::SdlInputBackend> windowInput;
    if (!o.headless)
        windowInput = std::make_unique<eng::SdlInputBackend>(
            world, [d = display.get()](eng::Vec2 w) { return d->windowToView(w); });
    ShotQueue shots(o.shots);
    if (!o.contentDir.empty()) world.assets().get<game::ContentFolderSO>(game::ContentFolderSO::kAssetName).path = o.contentDir;
    world.assets().get<game::ui::GameOptionsSO>(game::ui::GameOptionsSO::kAssetName).cheats = o.cheats;
    game::registerGame(world);  // first: the game's first scene has build index 0
    registerGalleryScene(world);
    installStandIns(world, autoplay, o.standInLevels);
    std::unique_ptr<bot::BotRun> botRun;
    if (o.bot) {
        auto& folder = world.assets().get<game::ContentFolderSO>(game::ContentFolderSO::kAssetName);
        std::string error;
        if (!bot::BotRun::restrictKinds(world, o.kinds, folder.file("levels.json"), error)) {
            eng::log::error(error);
            return 2;
        }
        botRun = std::make_unique<bot::BotRun>(world, bot::BotOptions{o.botLevels, o.loseEvery, folder.path});
    }

    if (!world.scenes().isRegistered(o.scene)) {
        eng::log::error("Unknown scene '" + o.scene + "'.");
        return 2;
    }
    world.scenes().loadSceneAsync(o.scene);

    std::unique_ptr<eng::TimeSource> time;
    if (o.headless) time = std::make_unique<eng::VirtualTimeSource>(o.frameTime);
    else time = std::make_unique<eng::SteadyTimeSource>();

    FramePacer pacer;
    // Headless, a frame is drawn only when a screenshot needs it (or every one with --draw).
    bool drawAll = !o.headless || o.draw;
    while (!world.quitRequested() && !eng::quitSignalled() && !limitReached(o, world) && !(botRun && botRun->bot().finished())) {
        if (windowInput) windowInput->pump();
        if (script) script->feed(world.clock().realtimeSinceStartup(), world.input());
        if (botRun) botRun->bot().beforeFrame();
        double delta = time->frameDelta();
        renderSystem.drawing = drawAll || shots.dueBy(world.clock().realtimeSinceStartup() + delta);
        world.tick(delta);
        shots.take(world.clock().realtimeSinceStartup(), *display);
        if (!o.headless) pacer.wait(world.scenes().targetFrameRate());
    }
    if (eng::quitSignalled()) eng::log::info("Quit signal: the run ends as when the app is closed");
    int exitCode = botRun ? botRun->finish() : 0;
    botRun.reset();
    world.notifyQuit();
    sdkLayer.reset();  // it leaves the render system, which the shutdown destroys
    world.shutdown();
    eng::log::openLogFile({});
    return shots.failed() ? 1 : exitCode;
}

}  // namespace app
