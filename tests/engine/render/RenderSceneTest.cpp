// Headless frames of small scenes, read back pixel by pixel: the camera mapping, tints,
// the drawing order, masks, screen layers and the texture caches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/render/BoxRenderer3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Camera3D.h"
#include "engine/render/Display.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/TextLayout.h"
#include "tests/support/RenderTestWorld.h"

using namespace eng;

namespace {

// Draws small scenes through the real render path and compares single pixels with expected
// colours. The fixture's tests place objects with sprite() or make(), run the world with frame()
// or frames(n), then read the picture back through at() for world points or pixelAt() for view
// pixels, which count from the bottom left. The grey 0x202020 is the backdrop, so finding it
// proves that nothing was drawn there. Screen layers are locals of their test, registered by
// reference, and each is removed again before it goes out of scope. Other tests follow the texture
// counter across frames instead of the colours.
constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kYellow{1, 1, 0, 1}, kGreen{0, 1, 0, 1};

::testing::AssertionResult near(Color got, Color want, float tol = 0.02f) {
    // Alpha is not compared. The default tolerance of 0.02 allows about 5 steps of a 0 to 255
    // channel, enough for rounding in blending and read-back.
    bool ok = std::fabs(got.r - want.r) <= tol && std::fabs(got.g - want.g) <= tol &&
              std::fabs(got.b - want.b) <= tol;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel is (" << got.r << ", " << got.g << ", " << got.b << "), want ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
}

class TextLayer : public ScreenLayer {
public:
    explicit TextLayer(std::string text, int order = 0) : text_(std::move(text)), order_(order) {}
    void draw(Renderer2D& r) override {
        // The text is laid out on the first draw and kept, so later frames reuse one layout. A
        // change to text_ after that would not show.
        if (!layout_) {
            TextStyle style;
            style.size = 30;
            style.hAlign = HAlign::Center;
            // The wrap width of 500 equals the width of the panel filled below, which keeps
            // centred lines centred on it.
            layout_ = layoutText(style, text_, 500);
        }
        r.fillRoundedRect({20, 20, 500, 120}, 24, Color::rgb(0x2E7DFF));
        r.drawText(*layout_, {20, 120}, Color::white());
        r.drawRing({470, 880}, 40, 8, Color::rgb(0xFFC400));
        // Lets a test prove that the layer is drawn exactly once per frame.
        ++draws;
    }
    int layerOrder() const override { return order_; }
    int draws = 0;

private:
    std::string text_;
    int order_;
    std::optional<TextLayout> layout_;
};

class RenderSceneTest : public testing_world::RenderTestWorld {
protected:

    // Returns the component so that a test can go on changing it. Where order and z tie, the
    // sequence of calls decides what is on top, so calls must not be reordered freely.
    SpriteRenderer& sprite(Sprite s, Vec3 at, Color c, int order = 0) {
        auto& obj = make("sprite");
        obj.transform().setPosition(at);
        auto& r = obj.addComponent<SpriteRenderer>(std::move(s));
        r.color = c;
        r.sortingOrder = order;
        return r;
    }
    // The view pixel of a world point under the default camera (96 pixels per unit).
    Color at(Vec2 world) {
        // The cast drops the fraction. World (1.5, 2) becomes 270 + 144 = 414 across and 480 + 192
        // = 672 up.
        Vec2 p = camera_->worldToScreenPoint(world);
        return display_->pixelAt(int(p.x), int(p.y));
    }

};

TEST_F(RenderSceneTest, SpritesLandWhereTheCameraMapsThemWithTheirTint) {
    sprite(Sprite::rect({2, 2}), {-1.5f, 2}, kRed);
    sprite(Sprite::circle(2), {1.5f, 2}, kGreen);
    frame();
    // 960 pixels at 96 per unit make the view 10 units high and 5.625 times 0.96, or 5.4 units,
    // wide. Points used by the tests must stay within 2.7 and 5 units of the centre.
    EXPECT_EQ(camera_->viewportSize(), (Vec2{540, 960}));
    EXPECT_TRUE(near(display_->pixelAt(126, 672), kRed));   // (-1.5, 2) at 96 px per unit
    // The square reaches 96 pixels from its centre, up to 768. Row 762 is still inside and row 772
    // is just outside.
    EXPECT_TRUE(near(display_->pixelAt(126, 672 + 90), kRed));
    EXPECT_TRUE(near(display_->pixelAt(126, 672 + 100), Color::rgb(0x202020)));  // past its top edge
    EXPECT_TRUE(near(at({1.5f, 2}), kGreen));
    // The offset (0.8, 0.8) is 1.13 from the centre, beyond the radius of 1, yet within 1 on each
    // axis. A circle drawn as a plain box would fail here.
    EXPECT_TRUE(near(at({1.5f + 0.8f, 2.8f}), Color::rgb(0x202020)));  // outside the circle, inside its box
    EXPECT_TRUE(near(display_->pixelAt(2, 2), Color::rgb(0x202020)));
}

TEST_F(RenderSceneTest, SortingOrderThenFartherZThenCreationDecideWhatIsOnTop) {
    sprite(Sprite::rect({1, 1}), {-2, 0}, kYellow, 2);
    sprite(Sprite::rect({1, 1}), {-2, 0}, kBlue, 1);  // lower order: below, though newer
    // Both sprites of this pair keep order 0, so only z can separate them.
    sprite(Sprite::rect({1, 1}), {0, 0, 0}, kRed);
    sprite(Sprite::rect({1, 1}), {0, 0, 5}, kBlue);  // farther: below, though newer
    sprite(Sprite::rect({1, 1}), {2, 0}, kBlue);
    sprite(Sprite::rect({1, 1}), {2, 0}, kGreen);  // same order and z: the newer on top
    frame();
    EXPECT_TRUE(near(at({-2, 0}), kYellow));
    EXPECT_TRUE(near(at({0, 0}), kRed));
    EXPECT_TRUE(near(at({2, 0}), kGreen));
}

TEST_F(RenderSceneTest, FlipsRotationAndAlphaReachThePicture) {
    auto& half = sprite(Sprite::rect({2, 2}), {0, 3}, kRed.withAlpha(0.5f));
    (void)half;
    auto& turned = sprite(Sprite::rect({3, 0.4f}), {0, -3}, kBlue);
    turned.transform().setEulerAngles({0, 0, 90});
    frame();
    Color bg = Color::rgb(0x202020);
    // Half red over the backdrop's 0.125 gives about 0.56 red and 0.06 for the other two channels.
    EXPECT_TRUE(near(at({0, 3}), Color::lerp(bg, kRed, 0.5f), 0.03f));
    // The bar is 3 long and 0.4 thick. Turned, it covers y from -4.5 to -1.5, so -1.8 is on it,
    // while 1.2 to the side is far past its half thickness of 0.2. Unturned, both results would
    // swap.
    EXPECT_TRUE(near(at({0, -3 + 1.2f}), kBlue));   // the long side now runs upwards
    EXPECT_TRUE(near(at({1.2f, -3}), bg));
}

TEST_F(RenderSceneTest, MaskShowsItsRenderersOnlyInsideAndHidesThemOutside) {
    auto& inside = sprite(Sprite::rect({4, 2}), {0, 2}, kRed, 5);
    inside.maskInteraction = MaskInteraction::VisibleInsideMask;
    auto& outside = sprite(Sprite::rect({4, 2}), {0, -2}, kGreen, 6);
    outside.maskInteraction = MaskInteraction::VisibleOutsideMask;
    auto& plain = sprite(Sprite::rect({4, 0.5f}), {0, 0}, kBlue, 7);
    (void)plain;
    // One mask lies over each wide sprite. It covers x from -1.75 to -0.25, so the probes at x -1
    // are inside it and those at x 1.5 are outside, though still on the sprites.
    for (float y : {2.0f, -2.0f}) {
        auto& m = make("mask");
        m.transform().setPosition({-1, y});
        m.addComponent<SpriteMask>(Sprite::circle(1.5f));
    }
    frame();
    Color bg = Color::rgb(0x202020);
    EXPECT_TRUE(near(at({-1, 2}), kRed));
    EXPECT_TRUE(near(at({1.5f, 2}), bg));
    EXPECT_TRUE(near(at({-1, -2}), bg));
    EXPECT_TRUE(near(at({1.5f, -2}), kGreen));
    EXPECT_TRUE(near(at({1.5f, 0}), kBlue));  // not interacting: untouched by masks
}

TEST_F(RenderSceneTest, TurnedMaskShowsItsRenderersAlongItsTurnedShape) {
    auto& r = sprite(Sprite::rect({4, 4}), {0, 0}, kRed, 5);
    r.maskInteraction = MaskInteraction::VisibleInsideMask;
    auto& m = make("mask");
    m.transform().setEulerAngles({0, 0, 90});  // a bar 3 units long, standing up
    m.addComponent<SpriteMask>(Sprite::rect({3, 0.4f}));
    frame();
    // A mask that ignored its rotation would cover (1.3, 0) and miss (0, 1.3), so these three
    // probes fail if the turn is lost.
    EXPECT_TRUE(near(at({0, 1.3f}), kRed));
    EXPECT_TRUE(near(at({0, -1.3f}), kRed));
    EXPECT_TRUE(near(at({1.3f, 0}), Color::rgb(0x202020)));
}

TEST_F(RenderSceneTest, MaskOutsideItsSortingRangeLeavesRenderersAlone) {
    auto& r = sprite(Sprite::rect({4, 2}), {0, 2}, kRed, 5);
    r.maskInteraction = MaskInteraction::VisibleOutsideMask;
    auto& m = make("mask");
    m.transform().setPosition({0, 2});
    auto& mask = m.addComponent<SpriteMask>(Sprite::rect({4, 2}));
    // The sprite's order 5 is below this minimum, so the mask does not apply to it and the sprite
    // shows in full, although it lies wholly under the mask.
    mask.minSortingOrder = 10;
    frame();
    EXPECT_TRUE(near(at({0, 2}), kRed));
    // Order 5 is now in range. The mask is as large as the sprite, so showing only what is outside
    // leaves nothing. The new value has to take effect on the next frame.
    mask.minSortingOrder = 0;
    frame();
    EXPECT_TRUE(near(at({0, 2}), Color::rgb(0x202020)));
}

TEST_F(RenderSceneTest, ScreenLayersDrawAboveTheWorldInLayerOrder) {
    // Larger than the 5.4 by 10 view, so the layer colours can only be seen if layers are drawn
    // after the world.
    sprite(Sprite::rect({10, 20}), {0, 0}, kRed);
    struct Fill : ScreenLayer {
        Fill(Color c, int o) : color(c), order(o) {}
        void draw(Renderer2D& r) override { r.fillRect({100, 100, 50, 50}, color); }
        int layerOrder() const override { return order; }
        Color color;
        int order;
    };
    Fill top(kYellow, 10), bottom(kBlue, -3);
    // The higher order is added first on purpose: if layers were drawn in the order they were
    // added, blue would end up on top.
    system_->addLayer(top);
    system_->addLayer(bottom);
    frame();
    EXPECT_TRUE(near(display_->pixelAt(120, 120), kYellow));
    system_->removeLayer(top);
    frame();
    // Blue also shows that a layer with a negative order still lies above the world's sprites.
    EXPECT_TRUE(near(display_->pixelAt(120, 120), kBlue));
    system_->removeLayer(bottom);
}

TEST_F(RenderSceneTest, ClipsIntersectAndPopBack) {
    struct Clipped : ScreenLayer {
        void draw(Renderer2D& r) override {
            r.pushClip({0, 0, 300, 300});
            r.pushClip({200, 200, 300, 300});  // leaves 200..300 on both axes
            r.fillRect({0, 0, 540, 960}, {1, 0, 0, 1});
            // Brings back the outer clip, not an unclipped view. The blue square that follows lies
            // in 0..100, which the inner clip would have cut away.
            r.popClip();
            r.fillRect({0, 0, 100, 100}, {0, 0, 1, 1});
            r.popClip();
            // Both clips are popped by now. This square lies at 400..450, outside the outer clip,
            // so it appears only if the last pop lifted clipping altogether.
            r.fillRect({400, 400, 50, 50}, {0, 1, 0, 1});
        }
    } layer;
    system_->addLayer(layer);
    frame();
    EXPECT_TRUE(near(display_->pixelAt(250, 250), kRed));
    // (150, 150) is inside the outer clip only and (350, 250) inside the inner one only. Both must
    // stay empty, which rules out a clip that merely replaces the one before it.
    EXPECT_TRUE(near(display_->pixelAt(150, 150), Color::rgb(0x202020)));
    EXPECT_TRUE(near(display_->pixelAt(350, 250), Color::rgb(0x202020)));
    EXPECT_TRUE(near(display_->pixelAt(50, 50), kBlue));
    EXPECT_TRUE(near(display_->pixelAt(420, 420), kGreen));
    system_->removeLayer(layer);
}

TEST_F(RenderSceneTest, LineRunsFromStartColourToEndColour) {
    auto& obj = make("line");
    auto& line = obj.addComponent<LineRenderer>();
    line.addPoint({-2, 0});
    line.addPoint({2, 0});
    line.width = 0.3f;
    line.startColor = kRed;
    line.endColor = kBlue;
    frame();
    // The probe is 0.1 along a line of 4 units, so the colour is already 2.5% blue. The wider
    // tolerance allows for that.
    EXPECT_TRUE(near(at({-1.9f, 0}), kRed, 0.1f));
    EXPECT_TRUE(near(at({1.9f, 0}), kBlue, 0.1f));
    EXPECT_TRUE(near(at({0, 0.5f}), Color::rgb(0x202020)));
    line.setPosition(1, {-2, 0});  // both points on one spot: nothing to draw
    frame();
    EXPECT_TRUE(near(at({-1.9f, 0}), Color::rgb(0x202020)));
}

TEST_F(RenderSceneTest, SteadyFrameCreatesNoTexture) {
    sprite(Sprite::emoji("\xF0\x9F\x98\x80", 2), {0, 2}, Color::white());
    sprite(Sprite::roundedRect({3, 1}, 0.3f), {0, -1}, kGreen);
    sprite(Sprite::ring(2, 0.3f), {-2, -3}, kYellow).maskInteraction = MaskInteraction::VisibleInsideMask;
    make("mask").addComponent<SpriteMask>(Sprite::circle(3));
    auto& burst = make("burst").addComponent<ParticleBurst>();
    TextLayer text("Hello \xF0\x9F\x91\x8B world");
    system_->addLayer(text);
    // Copies in the exact size of a picture are made only after the size has held for some frames,
    // so the scene has to settle before textures are counted.
    frames(2);
    // Started only now, so that the frame before the count already draws particles and creates
    // whatever they need.
    burst.play();
    frame();
    auto before = display_->renderer().texturesCreated();
    // Guards the comparison below, which would also pass if the counter never moved.
    EXPECT_GT(before, 0u);
    frames(3);
    EXPECT_EQ(display_->renderer().texturesCreated(), before);
    // 2 + 1 + 3 frames, with one draw in each.
    EXPECT_EQ(text.draws, 6);
    system_->removeLayer(text);
}

// A line of text in a colour the test changes between frames.
class TintedTextLayer : public ScreenLayer {
public:
    void draw(Renderer2D& r) override {
        if (!layout_) {
            TextStyle style;
            style.size = 40;
            style.face = FontFace::Bold;
            layout_ = layoutText(style, "HHHH", 500);
        }
        // The colour is passed at draw time and is not part of the layout, so a new tint needs no
        // new layout.
        r.drawText(*layout_, {20, 900}, color);
    }
    Color color = kRed;

private:
    std::optional<TextLayout> layout_;
};

TEST_F(RenderSceneTest, SizesAndTintsThatChangeEveryFrameMakeNoTextureEachFrame) {
    auto& grow = sprite(Sprite::circle(1), {0, 2}, kRed);
    TintedTextLayer text;
    system_->addLayer(text);
    // The brightest red of the text's box: the colour of its strokes.
    auto strokes = [&] {
        // Red minus green is 0 for black and for the grey backdrop, 1 for red and 0.5 for the
        // final orange. The largest difference is therefore found on solid strokes, not on edges
        // blended with the backdrop.
        Color best = Color::black();
        // Text hangs down from the point it is drawn at, here y 900, so its strokes are searched
        // in the 40 rows below that.
        for (int y = 860; y < 900; ++y)
            for (int x = 20; x < 140; ++x)
                if (Color c = display_->pixelAt(x, y); c.r - c.g > best.r - best.g) best = c;
        return best;
    };
    frames(3);
    EXPECT_TRUE(near(strokes(), kRed, 0.05f));  // drawn from a copy coloured in advance
    auto before = display_->renderer().texturesCreated();
    for (int i = 1; i <= 30; ++i) {
        // The scale runs from 1.04 to 2.2 and the tint from red to halfway to yellow, so no two of
        // the 30 frames share a size or a colour.
        float k = 1 + 0.04f * float(i);
        grow.transform().setLocalScale({k, k, 1});
        text.color = Color::lerp(kRed, kYellow, float(i) / 60);
        frame();
    }
    // One white copy of the text to tint on the fly and the two levels of the circle the
    // passing sizes are scaled from, each made once; no copy for any passing size.
    EXPECT_LE(display_->renderer().texturesCreated(), before + 3);
    EXPECT_TRUE(near(strokes(), Color::lerp(kRed, kYellow, 0.5f), 0.05f));
    frames(2);  // sizes and tints now hold: their copies are made
    before = display_->renderer().texturesCreated();
    frames(3);
    EXPECT_EQ(display_->renderer().texturesCreated(), before);
    EXPECT_TRUE(near(strokes(), Color::lerp(kRed, kYellow, 0.5f), 0.05f));
    EXPECT_TRUE(near(at({0, 2}), kRed));
    EXPECT_TRUE(near(at({0, 2 + 1.0f}), kRed));  // radius 1.1 at scale 2.2
    EXPECT_TRUE(near(at({0, 2 + 1.25f}), Color::rgb(0x202020)));
    system_->removeLayer(text);
}

TEST_F(RenderSceneTest, ParticlesLiveTheirLifetimeAndFall) {
    auto& obj = make("burst");
    obj.transform().setPosition({0, 2});
    auto& burst = obj.addComponent<ParticleBurst>();
    burst.count = 12;
    burst.lifetime = 0.5f;
    // Without a starting speed all particles stay together and only gravity moves them, so
    // particle 0 can stand for the rest.
    burst.speedMin = burst.speedMax = 0;
    burst.gravity = {0, -4};
    burst.play();
    EXPECT_EQ(burst.aliveCount(), 12);
    // 15 frames are a quarter of a second, half the lifetime.
    frames(15);
    EXPECT_EQ(burst.aliveCount(), 12);
    // Falling for 0.25 s at 4 units per second squared gives 0.5 * 4 * 0.0625 = 0.125, so y is
    // about 1.875. The tolerance covers the error of moving in frame steps.
    EXPECT_NEAR(burst.particles()[0].position.y, 2 - 0.5f * 4 * 0.25f * 0.25f, 0.02f);
    // 35 frames make about 0.58 s, past the lifetime of 0.5 s.
    frames(20);
    EXPECT_EQ(burst.aliveCount(), 0);
}

TEST_F(RenderSceneTest, ScreenshotIsAReadablePngOfTheView) {
    sprite(Sprite::circle(1.2f), {-1.5f, 3}, Color::rgb(0xFF5252));
    sprite(Sprite::ring(1.2f, 0.15f), {0, 3}, Color::rgb(0x69F0AE));
    sprite(Sprite::roundedRect({1.6f, 1.0f}, 0.25f), {1.6f, 3}, Color::rgb(0x40C4FF));
    sprite(Sprite::emoji("\xF0\x9F\x8D\x8E", 1.4f), {-1.5f, 1}, Color::white());                 // apple
    sprite(Sprite::emoji("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB", 1.4f), {0, 1}, Color::white());  // ZWJ
    sprite(Sprite::emoji("\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", 1.4f), {1.6f, 1}, Color::white());  // flag
    auto& small = sprite(Sprite::circle(0.3f), {-1.5f, -0.5f}, Color::white());
    (void)small;
    auto& line = make("line").addComponent<LineRenderer>();
    line.width = 0.12f;
    line.startColor = Color::rgb(0xFFEB3B);
    line.endColor = Color::rgb(0xE040FB);
    for (Vec3 p : {Vec3{-1.5f, -0.5f}, Vec3{0, -1.2f}, Vec3{1.5f, -0.5f}, Vec3{1.5f, -2}}) line.addPoint(p);
    TextLayer text("Crisp text <size=40>big</size> and emoji \xF0\x9F\x98\x8E\xF0\x9F\x91\x8D wraps inside the box");
    system_->addLayer(text);
    frame();
    const char* dir = std::getenv("PHONETALES_SNAPSHOTS");
    // The picture goes to the folder named by the environment variable, or to the test's own data
    // path when it is not set.
    auto path = std::filesystem::path(dir ? dir : dataPath()) / "render-scene.png";
    ASSERT_TRUE(display_->savePng(path.string()));
    Sprite back = Sprite::fromFile(path.string());
    // The file has 540 by 960 pixels, and a sprite loaded from a file counts 100 pixels per unit,
    // not the camera's 96.
    EXPECT_EQ(back.size(), (Vec2{5.4f, 9.6f}));
    system_->removeLayer(text);
}

TEST_F(RenderSceneTest, UnreadablePictureFileIsReportedAndDrawsNothing) {
    Sprite s = Sprite::fromFile(dataPath() + "/missing.png");
    EXPECT_FALSE(s.valid());
    // Must stop the test on failure, because back() on an empty list is undefined.
    ASSERT_FALSE(log().lines().empty());
    EXPECT_NE(log().lines().back().text.find("missing.png"), std::string::npos);
    // A sprite without a picture may still be given to a renderer; the frame has to complete and
    // leave the backdrop as it was.
    sprite(s, {0, 0}, kRed);
    frame();
    EXPECT_TRUE(near(at({0, 0}), Color::rgb(0x202020)));
}

}  // namespace

namespace {

// A launch: the first scene is asked for before any frame, as the app does at start-up.
class FirstFrameTest : public testing_world::TestWorld {};

TEST_F(FirstFrameTest, FirstPresentedFrameShowsTheFirstScene) {
    auto display = Display::open();
    ASSERT_TRUE(display);
    // This fixture does not set up rendering, so the test adds the system itself, before the scene
    // is requested.
    auto& system = world().addSystem<RenderSystem>(*display);
    world().scenes().registerScene("Title", [](World& w, Scene&) {
        auto& cam = w.createObject("Camera");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>().backgroundColor = Color::rgb(0x202020);
        w.createObject("card").addComponent<SpriteRenderer>(Sprite::rect({2, 2})).color = kRed;
    });
    world().scenes().loadSceneAsync("Title");
    frame();
    // A single frame() has to load the scene and draw it. A count of 1 together with the red pixel
    // shows that no empty frame was presented first.
    EXPECT_EQ(system.framesDrawn(), 1u);
    // The view's centre is the world origin, where the card stays because no position is set.
    EXPECT_TRUE(near(display->pixelAt(270, 480), kRed));
}

class BoxSceneTest : public RenderSceneTest {};

TEST_F(BoxSceneTest, NearBoxesCoverFarOnesAndFacesAreShaded) {
    auto& camObj = make("cam3d");
    camObj.transform().setPosition({0, 6, -6});
    camObj.transform().setEulerAngles({35, 0, 0});
    // Otherwise the fixture's 2D camera would still be active next to the 3D one.
    camera_->gameObject().setActive(false);  // a 3D scene only
    auto& cam = camObj.addComponent<Camera3D>();
    auto box = [&](Vec3 at, Vec3 size, Color c) -> BoxRenderer3D& {
        auto& o = make("box");
        o.transform().setPosition(at);
        o.transform().setEulerAngles({0, 30, 0});
        auto& b = o.addComponent<BoxRenderer3D>();
        b.size = size;
        b.color = c;
        return b;
    };
    box({0, 0, 4}, {4, 4, 4}, kRed);
    box({0, 2.5f, 0}, {1, 1, 1}, kGreen);  // in front of the red box, drawn over it
    frame();
    auto pixel = [&](Vec3 world) {
        auto p = cam.worldToScreen(world);
        return display_->pixelAt(int(p->x), int(p->y));
    };
    Color centre = pixel({0, 2.5f, 0});
    // Shading scales a face's colour, so the checks ask only which channel dominates and not for
    // an exact value.
    EXPECT_GT(centre.g, 0.4f);
    EXPECT_LT(centre.r, 0.1f);
    Color big = pixel({1.6f, 0, 4});
    EXPECT_GT(big.r, 0.4f);
    EXPECT_LT(big.g, 0.1f);
    // The top face is lit more than the front faces.
    Color top = pixel({0, 2, 4.5f});
    // The point is inside the box. The sight line from the camera sinks to y 2 at about z -0.7, in
    // front of the box, so it enters through an upright face and not through the top.
    Color side = pixel({1.6f, -1.5f, 4});
    EXPECT_GT(top.r, side.r + 0.05f);
    if (const char* dir = std::getenv("PHONETALES_SNAPSHOTS"))
        display_->savePng((std::filesystem::path(dir) / "render-boxes.png").string());
}

TEST(DisplayWindow, LetterboxesTheViewAndMapsWindowPixels) {
    DisplayOptions o;
    o.headless = false;
    // The view keeps its 540 by 960 shape. At full height it leaves 1000 - 540 = 460 pixels free,
    // a bar of 230 on each side.
    o.width = 1000;
    o.height = 960;
    auto d = Display::open(o);
    // A machine without a usable window system skips the test instead of failing it.
    if (!d) GTEST_SKIP() << "no window on this video driver";
    d->beginFrame(Color::black());
    EXPECT_EQ(d->viewSize(), (Vec2{540, 960}));
    EXPECT_EQ(d->viewInWindow(), (Rect{230, 0, 540, 960}));
    // Window rows count downwards and view rows upwards, so the window's top edge maps to 960 and
    // its bottom edge to 0. Across, the left bar is subtracted: 500 - 230 = 270.
    EXPECT_EQ(d->windowToView({230, 0}), (Vec2{0, 960}));
    EXPECT_EQ(d->windowToView({500, 960}), (Vec2{270, 0}));
    d->present();
}

}  // namespace
