/*
 * Runs two copies of the clean-mobile game, each in a world and on a display of its own, and times
 * their frames in alternating rounds. One copy gets 3,000 marks before the timing and the other
 * none, so the ratio shows what the marks cost. Both copies read the same loaded screens, which
 * must outlive them.
 */
#include "bench/CleanMobileBench.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderLayer.h"
#include "game/minigames/cleanmobile/CleanMobileControl.h"
#include "game/minigames/cleanmobile/CleanMobileScene.h"
#include "game/minigames/cleanmobile/CleanScreens.h"

namespace bench {

namespace {

constexpr int kMarks = 3000;
constexpr double kFrame = 1.0 / 60;

// The game on a headless display, its first screen shown.
struct CleanMobileSide {
    // Declared before the world so that it is destroyed after it: the render system is given a
    // reference to this display.
    std::unique_ptr<eng::Display> display = eng::Display::open({});
    std::unique_ptr<eng::World> world = std::make_unique<eng::World>(1);
    // Null until the scene is built during the constructor's first frames; stamp() needs it set.
    game::CleanMobileControl* control = nullptr;
    unsigned seed = 12345;

    explicit CleanMobileSide(const game::CleanScreens& screens) {
        auto& rs = world->addSystem<eng::RenderSystem>(*display);
        world->addSystem<eng::UiRenderLayer>(*world, rs);
        world->setPlatform(std::make_unique<eng::Platform>());
        // The callback keeps this object's address and a reference to the screens, one reason the
        // struct can't be copied.
        world->scenes().registerScene("CleanMobile", [&](eng::World& w, eng::Scene&) {
            control = &game::buildCleanMobile(w, screens);
            control->Init(0);
        });
        world->scenes().loadSceneAsync("CleanMobile");
        for (int i = 0; i < 10; ++i) frame();
    }
    CleanMobileSide(const CleanMobileSide&) = delete;
    CleanMobileSide& operator=(const CleanMobileSide&) = delete;
    ~CleanMobileSide() { world->shutdown(); }

    void frame() { world->tick(kFrame); }
    // A mark stamped as the game stamps one, somewhere on the phone's screen.
    void stamp() {
        auto next = [&] {
            // A linear congruential step that relies on unsigned wrap-around; the fixed seed gives
            // the same marks in each run. Bits 8 to 23 are scaled to -1..1: 0 gives -1 and 65535
            // gives 1.
            seed = seed * 1103515245u + 12345u;
            return float((seed >> 8) & 0xFFFF) / 65535.0f * 2 - 1;
        };
        eng::Vec2 c = game::CleanScreen::kScreenCenter, h = game::CleanScreen::kScreenHalf;
        control->_maskSample(*world, control->gameObject()).transform().setPosition({c.x + next() * h.x, c.y + next() * h.y, 0});
    }
};

std::optional<game::CleanScreens> shippedScreens() {
    std::string error;
    auto screens = game::CleanScreens::Load(GAME_SOURCE_DIR "/content/minigames/cleanmobile.json", error);
    if (!screens) std::printf("%s\n", error.c_str());
    return screens;
}

Pair measure(bool rubbing) {
    auto screens = shippedScreens();
    // An empty Pair holds two infinities; their ratio is not a number, fails the budget comparison
    // and marks the row as over.
    if (!screens) return {};
    CleanMobileSide marked(*screens), clean(*screens);
    for (int i = 0; i < kMarks; ++i) marked.stamp();
    for (int i = 0; i < 30; ++i) {  // the marks' first contacts and pictures are made
        marked.frame();
        clean.frame();
    }
    return interleaved(15, 60, [&] {
        // The stamp is inside the timed call, so its cost counts too; 15 rounds of 60 frames stamp
        // 900 more marks.
        if (rubbing) marked.stamp();
        marked.frame();
    }, [&] { clean.frame(); });
}

}  // namespace

void cleanMobileRows(Table& table) {
    table.row("clean mobile: 3,000 marks vs none, same screen", measure(false), 2.0);
    table.row("clean mobile: 3,000 marks + one a frame vs none", measure(true), 2.0);
}

}  // namespace bench
