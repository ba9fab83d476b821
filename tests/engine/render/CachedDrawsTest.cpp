// Draws the renderer takes a cheaper path for: lines kept as pictures, and opaque pictures
// and fills copied without blending. Each must give exactly the pixels of the plain path.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapePictures.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/RenderTestWorld.h"

using namespace eng;

namespace {

class CachedDrawsTest : public testing_world::RenderTestWorld {
protected:
    // Every 7th pixel of the view, so edges and gradients are all sampled.
    std::vector<Color> sample() const {
        std::vector<Color> out;
        for (int y = 0; y < 960; y += 7)
            for (int x = 0; x < 540; x += 7) out.push_back(display_->pixelAt(x, y));
        return out;
    }
    static bool same(const std::vector<Color>& a, const std::vector<Color>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b) return false;
        return true;
    }
    std::uint64_t created() const { return display_->renderer().texturesCreated(); }

};

struct LineCase {
    const char* name;
    std::vector<Vec3> points;
    float width;
    Color start, end;
};

class StaticLineTest : public CachedDrawsTest, public ::testing::WithParamInterface<LineCase> {};

// The picture of a line shows the pixels the line drawn directly shows, over what lies
// beneath it; a second frame makes no texture; a changed colour shows at once.
TEST_P(StaticLineTest, PictureShowsExactlyTheLineAndFollowsItsChanges) {
    const LineCase& c = GetParam();
    auto& under = make("under").addComponent<SpriteRenderer>(Sprite::circle(3));
    under.color = Color{0.1f, 0.8f, 0.3f, 1};
    under.sortingOrder = -20;
    auto& line = make("line").addComponent<LineRenderer>();
    line.setPositions(c.points);
    line.width = c.width;
    line.startColor = c.start;
    line.endColor = c.end;
    line.sortingOrder = -10;
    frames(3);
    auto direct = sample();
    line.staticPicture = true;
    frame();
    EXPECT_TRUE(same(sample(), direct));
    auto before = created();
    frames(2);
    EXPECT_EQ(created(), before);
    EXPECT_TRUE(same(sample(), direct));

    line.endColor = Color{1, 1, 0, c.end.a};
    line.staticPicture = false;
    frame();
    auto changed = sample();
    line.staticPicture = true;
    frame();
    EXPECT_FALSE(same(changed, direct));
    EXPECT_TRUE(same(sample(), changed));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, StaticLineTest,
    ::testing::Values(LineCase{"FullViewOpaqueGradient", {{0, 5, 0}, {0, -5, 0}}, 6, Color::rgb(0x8EC5FC), Color::rgb(0xE0C3FC)},
                      LineCase{"TranslucentBentLine", {{-2, -3, 0}, {0.5f, 0.2f, 0}, {2, 3, 0}}, 0.7f, Color{1, 0, 0, 0.5f},
                               Color{0, 0, 1, 0.6f}},
                      LineCase{"InsetOpaqueBand", {{0, 4.45f, 0}, {0, -4.45f, 0}}, 4.7f, Color::rgb(0x302050), Color::rgb(0xA0F0C0)}),
    [](const auto& info) { return std::string(info.param.name); });

// A screen layer drawing an opaque fill, then translucent draws over it.
class OverLayer : public ScreenLayer {
public:
    void draw(Renderer2D& r) override {
        r.fillRect({0, 0, 540, 960}, Color{0, 0, 1, 1});
        r.fillRect({0, 0, 100, 100}, Color{1, 0, 0, 0.5f});
        const Vec2 line[] = {{200, 50}, {400, 50}};
        r.drawPolyline(line, 40, Color{1, 0, 0, 0.5f}, Color{1, 0, 0, 0.5f});
        r.drawSprite(Sprite::rect({1, 1}), QuadDraw{{300, 500}, {80, 80}, 0, {0.5f, 0.5f}, Color{1, 0, 0, 0.5f}});
        r.drawSprite(Sprite::rect({1, 1}), QuadDraw{{300, 700}, {80, 80}, 0, {0.5f, 0.5f}, Color{0, 1, 0, 1}});
    }
};

// Opaque fills and pictures skip blending; what comes after them must still blend.
TEST_F(CachedDrawsTest, TranslucentDrawsStillBlendAfterOpaqueOnes) {
    OverLayer layer;
    system_->addLayer(layer);
    frames(3);  // the rectangle picture's exact-size copy is made by now
    struct Probe {
        int x, y;
        Color want;
    };
    for (const Probe& p : {Probe{50, 50, {0.5f, 0, 0.5f, 1}}, Probe{300, 50, {0.5f, 0, 0.5f, 1}},
                           Probe{300, 500, {0.5f, 0, 0.5f, 1}}, Probe{300, 700, {0, 1, 0, 1}}, Probe{500, 900, {0, 0, 1, 1}}}) {
        Color got = display_->pixelAt(p.x, p.y);
        EXPECT_NEAR(got.r, p.want.r, 0.02f) << p.x << "," << p.y;
        EXPECT_NEAR(got.g, p.want.g, 0.02f) << p.x << "," << p.y;
        EXPECT_NEAR(got.b, p.want.b, 0.02f) << p.x << "," << p.y;
    }
    system_->removeLayer(layer);
}

// The clear before a frame is left out only under a draw that repaints the whole view
// opaquely; after every other first draw the background shows, never the last frame.
TEST_F(CachedDrawsTest, ClearIsLeftOutOnlyUnderAnOpaqueDrawOverTheWholeView) {
    struct Case {
        const char* name;
        Rect fill;
        Color color;
        bool clipped;
        Color want;  // at the probe, (5, 5)
    };
    const Color bg = Color::rgb(0x202020), red{1, 0, 0, 1};
    const Case cases[] = {
        {"whole view, opaque", {0, 0, 540, 960}, red, false, red},
        {"all but a strip", {10, 0, 530, 960}, red, false, bg},
        {"whole view, clipped", {0, 0, 540, 960}, red, true, bg},
        {"whole view, translucent", {0, 0, 540, 960}, Color{0, 0, 1, 0.5f}, false, Color::lerp(bg, {0, 0, 1, 1}, 0.5f)},
    };
    struct Fill : ScreenLayer {
        const Case* c = nullptr;
        void draw(Renderer2D& r) override {
            if (c->clipped) r.pushClip({100, 100, 300, 300});
            r.fillRect(c->fill, c->color);
            if (c->clipped) r.popClip();
        }
    } layer;
    system_->addLayer(layer);
    for (const Case& c : cases) {
        layer.c = &cases[0];
        frame();  // the view all red before each case
        layer.c = &c;
        frame();
        Color got = display_->pixelAt(5, 5);
        EXPECT_NEAR(got.r, c.want.r, 0.02f) << c.name;
        EXPECT_NEAR(got.g, c.want.g, 0.02f) << c.name;
        EXPECT_NEAR(got.b, c.want.b, 0.02f) << c.name;
    }
    system_->removeLayer(layer);
}

// Circles drawn at two sizes in the frame they come into view, white over black: each is
// painted at its own size (the picture a circle of that diameter has), not shrunk from the
// large picture, whose edge pixels round differently.
TEST_F(CachedDrawsTest, ShapeDrawnAtTwoSizesIsPaintedAtEach) {
    struct Circles : ScreenLayer {
        void draw(Renderer2D& r) override {
            r.fillRect({0, 0, 540, 960}, Color::black());
            r.fillCircle({135, 480}, 20, Color::white());
            r.fillCircle({405, 480}, 61, Color::white());
        }
    } layer;
    system_->addLayer(layer);
    frame();
    struct Drawn {
        int left, top, diameter;
    };
    for (Drawn d : {Drawn{115, 460, 40}, Drawn{344, 419, 122}}) {
        auto want = shapes::circle(d.diameter, float(d.diameter) / 512);
        int mismatches = 0;
        for (int y = 0; y < d.diameter; ++y)
            for (int x = 0; x < d.diameter; ++x) {
                auto alpha = int(reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(want->pixels) +
                                                                          y * want->pitch)[x] >> 24);
                int got = int(std::lround(display_->pixelAt(d.left + x, 959 - (d.top + y)).r * 255));
                if (std::abs(got - alpha) > 1) ++mismatches;
            }
        EXPECT_EQ(mismatches, 0) << "the circle " << d.diameter << " px across";
    }
    system_->removeLayer(layer);
}

}  // namespace
