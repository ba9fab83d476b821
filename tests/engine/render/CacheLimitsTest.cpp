// The renderer's picture caches within their limits: over a limit the least recently used
// pictures go, never one the current frame draws, so a steady frame still creates no
// texture even when it alone needs more than the limit.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/TextLayout.h"
#include "tests/support/RenderTestWorld.h"

using namespace eng;

namespace {

// One cache: how to draw its i-th picture (all of one size), its limit and what it holds.
struct CacheCase {
    const char* name;
    std::function<void(Renderer2D&, int i)> draw;
    std::size_t Renderer2D::CacheLimits::*limit;
    std::size_t Renderer2D::CacheBytes::*held;
};

void PrintTo(const CacheCase& c, std::ostream* os) { *os << c.name; }

const char* const kEmoji[] = {"\xF0\x9F\x98\x80", "\xF0\x9F\x8D\x8E", "\xF0\x9F\x9A\x97", "\xF0\x9F\x90\xB1"};

// Sizes in flux (steadySize false) are drawn from a picture's own levels, the ones the
// pictures and rings caches hold; steady sizes go to the exact-size copies.
QuadDraw inFlux(float px) {
    QuadDraw q{{270, 480}, {px, px}, 0, {0.5f, 0.5f}, Color::white()};
    q.steadySize = false;
    return q;
}

const CacheCase kCases[] = {
    {"EmojiPictures", [](Renderer2D& r, int i) { r.drawSprite(Sprite::emoji(kEmoji[i]), inFlux(200)); },
     &Renderer2D::CacheLimits::pictureBytes, &Renderer2D::CacheBytes::pictures},
    {"Rings", [](Renderer2D& r, int i) { r.drawSprite(Sprite::ring(2, 0.2f + 0.1f * float(i)), inFlux(600)); },
     &Renderer2D::CacheLimits::ringBytes, &Renderer2D::CacheBytes::rings},
    {"TextRuns",
     [](Renderer2D& r, int i) {
         TextStyle style;
         style.size = 40;
         r.drawText(layoutText(style, "line " + std::string(1, char('A' + i)), 500), {20, 500}, Color::white());
     },
     &Renderer2D::CacheLimits::textBytes, &Renderer2D::CacheBytes::texts},
    {"StaticLines",
     [](Renderer2D& r, int i) {
         const Vec2 line[] = {{20, 100 + 100 * float(i)}, {520, 100 + 100 * float(i)}};
         r.drawStaticPolyline(line, 40, Color::rgb(0x3050A0), Color::rgb(0xA0F0C0));
     },
     &Renderer2D::CacheLimits::staticBytes, &Renderer2D::CacheBytes::statics},
};

// Draws the pictures `shown` names each frame.
class Pictures : public ScreenLayer {
public:
    explicit Pictures(const CacheCase& c) : c_(c) {}
    void draw(Renderer2D& r) override {
        for (int i : shown) c_.draw(r, i);
    }
    std::vector<int> shown;

private:
    const CacheCase& c_;
};

class RendererCachesTest : public testing_world::RenderTestWorld {
protected:
    void SetUp() override {
        RenderTestWorld::SetUp();
        if (HasFatalFailure()) return;
        camera_->backgroundColor = Color::black();
    }
    Renderer2D& renderer() { return display_->renderer(); }
    // Textures a frame showing `shown` creates.
    std::uint64_t createdShowing(Pictures& layer, std::vector<int> shown) {
        layer.shown = std::move(shown);
        auto before = renderer().texturesCreated();
        frame();
        return renderer().texturesCreated() - before;
    }

};

class CacheLimitsTest : public RendererCachesTest, public ::testing::WithParamInterface<CacheCase> {
protected:
    std::size_t held() { return renderer().cacheBytes().*GetParam().held; }
};

TEST_P(CacheLimitsTest, OverItsLimitTheOldestGoAndNeverWhatTheFrameDraws) {
    const CacheCase& c = GetParam();
    Pictures layer(c);
    system_->addLayer(layer);
    ASSERT_GT(createdShowing(layer, {0}), 0u);
    std::size_t one = held();
    ASSERT_GT(one, 0u);
    Renderer2D::CacheLimits limits;
    limits.*c.limit = one * 5 / 2;  // room for two pictures
    renderer().setCacheLimits(limits);

    createdShowing(layer, {1});
    EXPECT_GT(createdShowing(layer, {1, 2}), 0u);  // three pictures: the oldest, 0, goes
    EXPECT_LE(held(), limits.*c.limit);
    EXPECT_EQ(createdShowing(layer, {1, 2}), 0u) << "a picture the last frame drew was dropped";
    EXPECT_GT(createdShowing(layer, {0}), 0u) << "the oldest picture was kept over the limit";

    // A frame that alone needs more than the limit keeps all it draws.
    createdShowing(layer, {0, 1, 2, 3});
    EXPECT_EQ(createdShowing(layer, {0, 1, 2, 3}), 0u);
    EXPECT_EQ(createdShowing(layer, {0, 1, 2, 3}), 0u);
    system_->removeLayer(layer);
}

INSTANTIATE_TEST_SUITE_P(Caches, CacheLimitsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The view-sized targets masks are drawn through are let go of once masks have gone for a
// while, and made again when one comes back.
TEST_F(RendererCachesTest, MaskTargetsAreLetGoOfAfterTheLastMaskAndComeBack) {
    auto& shown = make("masked");
    auto& sprite = shown.addComponent<SpriteRenderer>(Sprite::rect({4, 4}));
    sprite.color = Color{1, 0, 0, 1};
    sprite.maskInteraction = MaskInteraction::VisibleInsideMask;
    auto& mask = make("mask");
    mask.addComponent<SpriteMask>(Sprite::circle(2));
    auto pixel = [&](Vec2 world) {
        Vec2 p = camera_->worldToScreenPoint(world);
        return display_->pixelAt(int(p.x), int(p.y));
    };
    frame();
    EXPECT_GT(renderer().cacheBytes().targets, 0u);
    shown.setActive(false);
    mask.setActive(false);
    frames(60 * 12);
    EXPECT_EQ(renderer().cacheBytes().targets, 0u);
    shown.setActive(true);
    mask.setActive(true);
    frame();
    EXPECT_GT(pixel({0, 0}).r, 0.95f);        // inside the mask
    EXPECT_LT(pixel({1.8f, 1.8f}).r, 0.05f);  // in the sprite, outside the mask
}

}  // namespace
