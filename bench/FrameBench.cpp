#include "bench/FrameBench.h"

#include <cstring>
#include <functional>
#include <string>

#include "app/gallery/GalleryScene.h"
#include "bench/Scenes.h"
#include "engine/core/World.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderLayer.h"
#include "game/minigames/pullpin/PinPuzzles.h"
#include "game/minigames/pullpin/PullThePin.h"
#include "game/minigames/pullpin/PullThePinScene.h"

namespace bench {

namespace {

constexpr double kFrame = 1.0 / 60;

// A world drawing on a headless display; `registerScenes` registers `scene`, which loads.
struct EngineSide {
    std::unique_ptr<eng::Display> display = eng::Display::open({});
    std::unique_ptr<eng::World> world = std::make_unique<eng::World>(1);
    std::string scene;

    EngineSide(const std::function<void(eng::World&)>& registerScenes, std::string sceneName, bool widgets = false)
        : scene(std::move(sceneName)) {
        auto& rs = world->addSystem<eng::RenderSystem>(*display);
        world->addSystem<eng::UiRenderLayer>(*world, rs);
        if (widgets) world->addSystem<eng::EventSystem>(*world);
        registerScenes(*world);
        world->scenes().loadSceneAsync(scene);
    }
    EngineSide(const EngineSide&) = delete;
    EngineSide& operator=(const EngineSide&) = delete;
    ~EngineSide() { world->shutdown(); }
    void frame() { world->tick(kFrame); }
    bool loaded() const {
        for (eng::Scene* s : world->scenes().loadedScenes())
            if (s->name() == scene) return true;
        return false;
    }
    // Ticks until a frame has drawn the loaded scene.
    void untilContent() {
        for (int i = 0; i < 10; ++i) {
            bool drawsIt = loaded();
            frame();
            if (drawsIt) return;
        }
    }
};

// The sprite scene registered as "Bench".
void registerSpriteScene(eng::World& w) {
    w.scenes().registerScene("Bench", [](eng::World& world, eng::Scene&) { buildSpriteScene(world); });
}

// The pull-the-pin sprites as a bare program draws them: their places and sizes on screen.
std::vector<BareSprite> bareSpritesOf(eng::World& w) {
    std::vector<BareSprite> out;
    eng::Camera* cam = eng::Camera::main(w);
    if (!cam) return out;
    for (auto* s : w.findObjectsOfType<eng::SpriteRenderer>()) {
        if (!s->isActiveAndEnabled()) continue;
        eng::Vec2 c = cam->worldToScreenPoint(s->transform().position());
        eng::Vec3 scale = s->transform().lossyScale();
        float ppu = cam->pixelsPerUnit();
        int wpx = std::abs(int(std::lround(s->drawSize().x * scale.x * ppu)));
        int hpx = std::abs(int(std::lround(s->drawSize().y * scale.y * ppu)));
        auto byte = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        out.push_back({{int(c.x) - wpx / 2, kViewH - int(c.y) - hpx / 2, wpx, hpx},
                       {byte(s->color.r), byte(s->color.g), byte(s->color.b), byte(s->color.a)},
                       s->sprite.kind() != eng::SpriteKind::Rect});
    }
    return out;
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

Pair miniGameFrame() {
    std::string error;
    auto puzzles = game::PinPuzzles::Load(GAME_SOURCE_DIR "/content/minigames/pullpin.json", error);
    if (!puzzles) {
        std::printf("%s\n", error.c_str());
        return {};
    }
    auto build = [&](eng::World& w) {
        w.setPlatform(std::make_unique<eng::Platform>());
        w.scenes().registerScene("PullThePin", [&](eng::World& world, eng::Scene&) {
            game::buildPullThePin(world, *puzzles).Init(0);
        });
    };
    EngineSide engine(build, "PullThePin");
    for (int i = 0; i < 120; ++i) engine.frame();  // the balls come to rest
    BareTarget target;
    BarePictureScene bare(target.renderer(), bareSpritesOf(*engine.world));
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
