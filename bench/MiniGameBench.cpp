/*
 * Boots the shipped game from a prepared save, ticks it until pull the pin is on screen with its
 * panel and banner, and times its frames beside a plain SDL drawing of the same sprites. The
 * sprite list is taken from the running game once the balls have settled, so the bare side redraws
 * a still picture. The game's save lives in a temporary folder that is wiped before and after the
 * run.
 */
#include "bench/MiniGameBench.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "bench/Scenes.h"
#include "engine/core/World.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdk/SdkOverlayLayer.h"
#include "engine/sdk/SdkServices.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderLayer.h"
#include "game/GameSetup.h"
#include "game/boot/Scenes.h"
#include "game/minigames/pullpin/PullThePin.h"
#include "game/ui/PanelInGame.h"

namespace bench {

namespace {

constexpr int kPullThePinLevel = 7;  // the fourth kind of the rotation, on odd levels

// The shipped game on a headless display, from a save at the pull-the-pin level, with the
// systems the app runs (sound left out: it is not drawing) and the consent form answered.
class GameSide {
public:
    GameSide() : data_(std::filesystem::temp_directory_path() / "phonetales-bench-minigame") {
        // Clears what an earlier run may have left, so the game starts from the save written
        // below.
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        // The stream is a temporary, closed at the end of this statement, so the save is complete
        // on disk before the platform and the game are set up.
        std::ofstream(data_ / "save.mygame")
            << R"({"Level":)" << kPullThePinLevel
            << R"(,"LevelSpecial":0,"Coin":10,"NamePlayer":"","IsHapic":true,"IsSound":true,"IsMusic":true,)"
               R"("IsMasterSound":true,"LevelByGameTypes":{}})";
        world_->setPlatform(std::make_unique<eng::Platform>(data_.string()));
        eng::sdk::SdkInstallOptions options;
        options.contentDir = GAME_SOURCE_DIR "/content";
        options.headless = true;
        auto& sdk = eng::sdk::SdkServices::install(*world_, options);
        // Answers the consent form without a player; left open, it could keep playing() from
        // becoming true.
        sdk.settings().consent.autoAnswer = eng::sdk::FormAnswer::Consent;
        world_->addSystem<eng::Physics2DWorld>(world_.get());
        world_->addSystem<eng::EventSystem>(*world_);
        auto& render = world_->addSystem<eng::RenderSystem>(*display_);
        sdk.overlay().setViewSize(display_->viewSize());
        world_->addSystem<eng::UiRenderLayer>(*world_, render);
        overlay_ = std::make_unique<eng::sdk::SdkOverlayLayer>(render, sdk, *world_);
        game::registerGame(*world_);
        world_->scenes().loadSceneAsync(game::scenes::kInitialization);
        sdk_ = &sdk;
    }
    GameSide(const GameSide&) = delete;
    GameSide& operator=(const GameSide&) = delete;
    ~GameSide() {
        // The overlay layer was given references to the render system, the SDK and the world, so
        // it goes before the world shuts down.
        overlay_.reset();
        world_->shutdown();
        std::filesystem::remove_all(data_);
    }

    void frame() { world_->tick(1.0 / 60); }
    eng::World& world() { return *world_; }

    // Whether pull the pin is being played under the in-game panel with a banner showing.
    bool playing() const {
        // All three must hold at once: the puzzle and its panel exist, and a banner is on screen
        // with nothing in the overlay blocking input.
        auto* pin = world_->findObjectOfType<game::PullThePin>();
        auto* panel = world_->findObjectOfType<game::ui::PanelInGame>();
        bool banner = false;
        for (const auto& v : sdk_->overlay().views())
            banner = banner || (v.format == eng::sdk::AdFormat::Banner && v.onScreen());
        return pin && panel && banner && !sdk_->overlay().blocksInput();
    }

private:
    std::filesystem::path data_;
    // Members are built in this order and destroyed in reverse, so the world is gone before the
    // display it draws on.
    std::unique_ptr<eng::Display> display_ = eng::Display::open({});
    std::unique_ptr<eng::World> world_ = std::make_unique<eng::World>(1);
    std::unique_ptr<eng::sdk::SdkOverlayLayer> overlay_;
    eng::sdk::SdkServices* sdk_ = nullptr;
};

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
        // A mirrored sprite has a negative scale, hence the absolute value: size 2, scale -0.5 and
        // 100 pixels per unit give 100 pixels.
        int wpx = std::abs(int(std::lround(s->drawSize().x * scale.x * ppu)));
        int hpx = std::abs(int(std::lround(s->drawSize().y * scale.y * ppu)));
        // Clamped first, since a colour outside 0..1 would not fit a byte; 0.5 becomes 128.
        auto byte = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        // Turns a centre into a top-left corner. Screen points count y up from the bottom and SDL
        // counts it down, so y is subtracted from the view height.
        out.push_back({{int(c.x) - wpx / 2, kViewH - int(c.y) - hpx / 2, wpx, hpx},
                       {byte(s->color.r), byte(s->color.g), byte(s->color.b), byte(s->color.a)},
                       s->sprite.kind() != eng::SpriteKind::Rect});
    }
    return out;
}

}  // namespace

Pair miniGameFrame() {
    GameSide engine;
    int waited = 0;
    // Gives up after 1800 frames, 30 seconds of game time, so a boot that gets stuck can't hang
    // the bench.
    for (; waited < 1800 && !engine.playing(); ++waited) engine.frame();
    if (!engine.playing()) {
        std::printf("mini-game frame: pull the pin with its panel and banner never came up\n");
        // Both sides stay infinite, so a table row made from this pair comes out over budget.
        return {};
    }
    for (int i = 0; i < 120; ++i) engine.frame();  // the balls come to rest
    BareTarget target;
    BarePictureScene bare(target.renderer(), bareSpritesOf(engine.world()));
    return interleaved(15, 60, [&] { engine.frame(); }, [&] { bare.frame(); });
}

}  // namespace bench
