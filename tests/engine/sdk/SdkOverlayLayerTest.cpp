// The overlay layer draws the stand-ins' state over the game: the full-screen ad covers
// the view, its close button is where presses close it, banners sit in their strip.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdk/SdkOverlayLayer.h"
#include "tests/engine/sdk/SdkFixture.h"

using namespace eng;
using namespace eng::sdk;

namespace {

// Draws the overlay over a plain white scene on a real display and judges the result by reading
// single pixels back. Each test drives the mediation service, lets time pass so that its delayed
// answers arrive, runs a frame to draw, and compares a pixel with an expected colour, where each
// channel may differ by less than 0.05. The layer is built last in the set-up, since it needs the
// render system, the installed services and the world.
bool near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.05f && std::fabs(a.g - b.g) < 0.05f && std::fabs(a.b - b.b) < 0.05f;
}

class SdkOverlayLayerTest : public sdk_test::SdkFixture {
protected:
    void SetUp() override {
        display_ = Display::open();
        ASSERT_TRUE(display_);
        render_ = &world().addSystem<RenderSystem>(*display_);
        makeScene();
        auto& cam = make("Camera");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>().backgroundColor = Color::white();  // the game, under the overlay
        install();
        layer_ = std::make_unique<SdkOverlayLayer>(*render_, sdk(), world());
        sdk().mediation().setSdkKey(sdk().deploy().mediationSdkKey);
        sdk().mediation().initialize();
        seconds(1.0);
    }
    void TearDown() override {
        // The layer was built from the render system, the services and the world, so it goes
        // before the fixture takes those down.
        layer_.reset();
        SdkFixture::TearDown();
    }
    Color at(Vec2 p) { return display_->pixelAt(int(p.x), int(p.y)); }

    std::unique_ptr<Display> display_;
    RenderSystem* render_ = nullptr;
    std::unique_ptr<SdkOverlayLayer> layer_;
};

TEST_F(SdkOverlayLayerTest, FullScreenAdCoversTheViewAndItsCloseButtonMatchesTheDrawing) {
    frame();
    Vec2 view = display_->viewSize();
    EXPECT_EQ(sdk().overlay().viewSize(), view);  // the layer keeps the overlay in step
    Color before = at({5, 5});
    // A white start is required, or the later change and return of this pixel would prove nothing.
    ASSERT_TRUE(near(before, Color::white()));
    std::string unit = sdk().deploy().mediationUnits.interstitial;
    sdk().mediation().load(AdFormat::Interstitial, unit);
    seconds(0.5);
    sdk().mediation().show(AdFormat::Interstitial, unit);
    frame();
    EXPECT_FALSE(near(at({5, 5}), before));
    Rect close = sdk().overlay().fullScreen()->closeButton;
    EXPECT_LE(close.x + close.w, view.x);
    EXPECT_LE(close.y + close.h, view.y);
    // Samples 3 pixels inside the left edge at half height, so the drawn button is checked against
    // the same rectangle that the tap below uses.
    EXPECT_TRUE(near(at({close.x + 3, close.center().y}), Color::rgb(0x3C4043)));
    tap(close.center());
    EXPECT_FALSE(sdk().overlay().fullScreen());
    EXPECT_TRUE(near(at({5, 5}), before));
}

TEST_F(SdkOverlayLayerTest, BannerIsDrawnInItsStripOnlyWhileShown) {
    std::string unit = sdk().deploy().mediationUnits.banner;
    sdk().mediation().createAdView(AdFormat::Banner, unit, AdViewPosition::BottomCenter);
    sdk().mediation().setAdViewBackgroundColor(unit, Color::rgb(0xFF0000));
    seconds(0.5);
    // With a BottomCenter banner this point is in the strip only because y counts up from the
    // bottom and the strip reaches to within 3 pixels of the left edge.
    Vec2 inStrip{3, 3};
    // Created, coloured and given half a second to load, the banner still must not be drawn before
    // showAdView.
    EXPECT_FALSE(near(at(inStrip), Color::rgb(0xFF0000)));
    sdk().mediation().showAdView(unit);
    frame();
    EXPECT_TRUE(near(at(inStrip), Color::rgb(0xFF0000)));
    sdk().mediation().hideAdView(unit);
    frame();
    EXPECT_FALSE(near(at(inStrip), Color::rgb(0xFF0000)));
}

}  // namespace
