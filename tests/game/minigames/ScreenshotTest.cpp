// Headless screenshots of the three games in play (written to /tmp/minigame-shots), with
// a few pixels checked so that a scene that stops drawing fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderLayer.h"
#include "game/minigames/correctdirection/CorrectDirectionScene.h"
#include "game/minigames/correctdirection/SpawnManager.h"
#include "game/minigames/lock/LockControl.h"
#include "game/minigames/lock/LockDot.h"
#include "game/minigames/lock/LockScene.h"
#include "game/minigames/pullpin/Level.h"
#include "game/minigames/pullpin/Pin.h"
#include "game/minigames/pullpin/PullThePin.h"
#include "game/minigames/pullpin/PullThePinScene.h"
#include "tests/game/minigames/MiniGameFixture.h"

using namespace game;
using eng::Vec3;

namespace {

// Renders three mini-games to PNG files and samples single pixels to prove that something was
// drawn. Each test starts a kind through the registry, lets time or a drag bring it to a telling
// moment, saves a picture and, for the final one, checks a colour at a world point. The main
// camera maps that point to the screen, so the samples depend on its framing.
class ScreenshotTest : public minigame_test::MiniGameTest {
protected:
    void SetUp() override {
        display_ = eng::Display::open();
        ASSERT_TRUE(display_);
        // The render systems join the world before the base SetUp makes the scene and runs its
        // first frame.
        auto& render = world().addSystem<eng::RenderSystem>(*display_);
        world().addSystem<eng::UiRenderLayer>(world(), render);
        MiniGameTest::SetUp();
        std::filesystem::create_directories(kFolder);
    }
    std::string shot(const std::string& name) {
        std::string path = std::string(kFolder) + "/" + name + ".png";
        EXPECT_TRUE(display_->savePng(path));
        return path;
    }
    eng::Color pixel(Vec3 worldPoint) {
        eng::Vec2 p = screen(worldPoint);
        // Screen coordinates are cut to whole pixels, so sample points should lie well inside a
        // flat area.
        return display_->pixelAt(int(p.x), int(p.y));
    }

    static constexpr const char* kFolder = "/tmp/minigame-shots";
    std::unique_ptr<eng::Display> display_;
};

TEST_F(ScreenshotTest, LockScreenWhileDrawing) {
    registerLockPattern(world());
    startKind(TypeLevel::Lock, 1);
    auto* c = world().find(kLockPatternRoot)->getComponent<LockControl>();
    seconds(0.75);
    shot("lock-demonstration");
    seconds(3.0);
    const std::string& pattern = c->_levels[std::size_t(c->LevelId())];
    // The pattern is a text of digits, each the index of a dot: '4' - '0' gives dot 4. It needs at
    // least four digits, because at(3) is used below.
    auto at = [&](std::size_t i) { return c->_lockDots[std::size_t(pattern[i] - '0')]->transform().position(); };
    press(at(0));
    frame();
    slide(at(0), at(1));
    slide(at(1), at(2));
    // Stops 60% of the way to the fourth dot with the finger still down, so the picture shows an
    // unfinished line.
    slide(at(2), Vec3::lerp(at(2), at(3), 0.6f));
    shot("lock");
    eng::Color centre = pixel(c->_lockDots[8]->transform().position());
    // The three channels add up to at most 3, so 2.4 means an average above 0.8. Dot 8 must not be
    // among the dots already joined.
    EXPECT_GT(centre.r + centre.g + centre.b, 2.4f) << "an untouched dot shows its white centre";
}

TEST_F(ScreenshotTest, PullThePinAfterTheFirstPin) {
    registerPullThePin(world());
    startKind(TypeLevel::PullThePin, 4);
    seconds(0.5);
    shot("pullpin-start");
    auto* g = world().find(kPullThePinRoot)->getComponent<PullThePin>();
    std::vector<Pin*> pins;
    g->Current()->gameObject().getComponentsInChildren<Pin>(pins);
    // Index 1 is the second pin in the order in which the children are collected.
    pins[1]->Pull();
    seconds(0.9);
    shot("pullpin");
    eng::Color sky = pixel({-2.5f, 4.0f, 0});
    EXPECT_GT(sky.b, 0.8f) << "the backdrop is drawn";
}

TEST_F(ScreenshotTest, CorrectDirectionWithACardOnTheWay) {
    registerCorrectDirection(world());
    startKind(TypeLevel::CorrectDirection, 0);
    frame();
    shot("correctdirection-start");
    press(SpawnManager::kStack);
    frame();
    // The finger is not lifted, so the card is caught between the stack and the right side.
    slide(SpawnManager::kStack, {2.6f, SpawnManager::kStack.y, 0}, 0.15f);
    shot("correctdirection");
    eng::Color badge = pixel({-kArrowX + 0.3f, kArrowY + 0.25f, 0});
    EXPECT_LT(badge.r + badge.g + badge.b, 0.3f) << "the left arrow badge is black";
}

}  // namespace
