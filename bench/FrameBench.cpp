#include "bench/FrameBench.h"

#include <cstring>
#include <functional>
#include <string>

#include "app/gallery/GalleryScene.h"
#include "bench/Scenes.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderLayer.h"

namespace bench {

namespace {

constexpr double kFrame = 1.0 / 60;

// Notes that its scene took part in a frame's updates, hence in that frame's drawing.
class Live : public eng::Component {
public:
    explicit Live(bool* flag) : flag_(flag) {}

protected:
    void update() override { *flag_ = true; }

private:
    bool* flag_;
};

// A world drawing on a headless display; `registerScenes` registers `scene`, which loads.
struct EngineSide {
    std::unique_ptr<eng::Display> display = eng::Display::open({});
    std::unique_ptr<eng::World> world = std::make_unique<eng::World>(1);
    bool drawn = false;  // a frame has drawn the scene

    EngineSide(const std::function<void(eng::World&)>& registerScenes, const std::string& scene, bool widgets = false) {
        auto& rs = world->addSystem<eng::RenderSystem>(*display);
        world->addSystem<eng::UiRenderLayer>(*world, rs);
        if (widgets) world->addSystem<eng::EventSystem>(*world);
        registerScenes(*world);
        if (auto op = world->scenes().loadSceneAsync(scene))
            op->onCompleted([this](eng::AsyncOperation& done) {
                world->createObjectIn(*done.scene(), "live").addComponent<Live>(&drawn);
            });
    }
    EngineSide(const EngineSide&) = delete;
    EngineSide& operator=(const EngineSide&) = delete;
    ~EngineSide() { world->shutdown(); }
    void frame() { world->tick(kFrame); }
    // Ticks until a frame has drawn the loaded scene.
    void untilContent() {
        for (int i = 0; i < 10 && !drawn; ++i) frame();
    }
};

// The sprite scene registered as "Bench".
void registerSpriteScene(eng::World& w) {
    w.scenes().registerScene("Bench", [](eng::World& world, eng::Scene&) { buildSpriteScene(world); });
}

}  // namespace

Pair steadyFrame() {
    EngineSide engine(registerSpriteScene, "Bench");
    BareTarget target;
    BareSpriteScene bare(target.renderer());
    for (int i = 0; i < 10; ++i) {
        engine.frame();
        bare.frame();
    }
    return interleaved(15, 60, [&] { engine.frame(); }, [&] { bare.frame(); });
}

Pair launchToContent(bool gallery) {
    auto engineLaunch = [&] {
        EngineSide e(gallery ? app::registerGalleryScene : registerSpriteScene, gallery ? "gallery" : "Bench", gallery);
        e.untilContent();
    };
    auto bareLaunch = [] {  // starts SDL video as the engine's display does
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        {
            BareTarget target;
            BareSpriteScene scene(target.renderer());
            scene.frame();
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    };
    engineLaunch();  // fonts open, first-use work of the process done
    bareLaunch();
    return interleaved(15, 3, engineLaunch, bareLaunch);
}

int runChild(const char* mode) {
    if (std::strcmp(mode, "engine") == 0) {
        EngineSide engine(registerSpriteScene, "Bench");
        for (int i = 0; i < 600; ++i) engine.frame();
        return 0;
    }
    if (std::strcmp(mode, "bare") == 0) {
        SDL_Init(SDL_INIT_VIDEO);
        {
            BareTarget target;
            BareSpriteScene bare(target.renderer());
            for (int i = 0; i < 600; ++i) bare.frame();
        }
        SDL_Quit();
        return 0;
    }
    return 2;
}

}  // namespace bench
