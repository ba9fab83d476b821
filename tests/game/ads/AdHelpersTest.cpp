// The small advertising helpers on screens: the loop warning's countdown, the banner
// loader, the idle medium rectangle and the interactive offer link.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsWarning.h"
#include "game/ads/BannerAdsLoader.h"
#include "game/ads/DetechNoTouchScreenLonger.h"
#include "game/ads/InteractiveAds.h"
#include "tests/game/ads/AdsFixture.h"

using namespace eng::sdk;
using ads_test::AdsFixture;

namespace {

// Drives the advertising helpers from outside: raises the loop announcement, switches the objects
// that hold them on and off, lets time pass or touches the screen. Results are read from the
// notice's rect and text, the overlay's ad views and the list of opened pages. Every fixture test
// calls start() first, because the helpers work with the managers it builds. Frames last 1/8 s, so
// the waits around each deadline are exact.
class AdsWarningTest : public AdsFixture {
protected:
    void SetUp() override {
        start();
        auto& root = make("Canvas");
        root.addComponent<eng::Canvas>();
        auto& notice = make("Notice", &root);
        // The object stays inactive until all fields are set, so the component first becomes
        // active with its text, positions and slide time in place.
        notice.setActive(false);
        rect = &notice.addComponent<eng::RectTransform>();
        text = &make("Text", &notice).addComponent<eng::Text>();
        auto& w = notice.addComponent<game::AdsWarning>();
        w._tmpContent = text->handle<eng::Text>();
        w._posShow = {0, -100, 0};
        w._posHide = {0, 200, 0};
        w._time = 0.25f;
        notice.setActive(true);
    }
    eng::RectTransform* rect = nullptr;
    eng::Text* text = nullptr;
};

TEST_F(AdsWarningTest, CountsDownFromThreeAndSlidesOutASecondAfterZero) {
    game::AdsManager::OnPrepareShowLoopIntersAds().raise(true);
    EXPECT_EQ(text->text(), "Ads start after : 3s");
    seconds(0.5);
    // By now the 0.25 s slide is over and the notice rests at its shown position.
    EXPECT_EQ(rect->anchoredPosition3D().y, -100);
    seconds(1);
    EXPECT_EQ(text->text(), "Ads start after : 2s");
    // At 1.5 s the text reads 2s; the new announcement must put it back to 3s rather than let the
    // old countdown go on.
    game::AdsManager::OnPrepareShowLoopIntersAds().raise(true);  // a second announcement restarts
    EXPECT_EQ(text->text(), "Ads start after : 3s");
    seconds(3);
    EXPECT_EQ(text->text(), "Ads start after : 0s");
    EXPECT_EQ(rect->anchoredPosition3D().y, -100);
    // Zero stays on show for a second and the slide takes 0.25 s, so the notice is out after 1.25
    // s, within this wait.
    seconds(1.5);
    EXPECT_EQ(rect->anchoredPosition3D().y, 200);
}

TEST_F(AdsWarningTest, FalseNoticeSlidesOutAtOnce) {
    game::AdsManager::OnPrepareShowLoopIntersAds().raise(true);
    seconds(0.5);
    game::AdsManager::OnPrepareShowLoopIntersAds().raise(false);
    seconds(0.5);
    EXPECT_EQ(rect->anchoredPosition3D().y, 200);
}

// Finds the first view of a format, or null if there is none. The tests look it up again for each
// check instead of keeping the pointer.
const AdViewBox* viewOf(SdkOverlay& overlay, AdFormat f) {
    for (auto& v : overlay.views())
        if (v.format == f) return &v;
    return nullptr;
}

TEST_F(AdsFixture, BannerLoaderShowsTheBannerWhileActive) {
    start();
    game::AdmobManager::Instance()->LoadBanner();
    seconds(1.5);
    // Stops the test here if no view exists, since the checks below dereference the result.
    ASSERT_NE(viewOf(sdk().overlay(), AdFormat::Banner), nullptr);
    auto& holder = make("Screen");
    holder.setActive(false);
    holder.addComponent<game::BannerAdsLoader>();
    // Hides the banner first, so that its return can only come from activating the holder.
    game::AdsManager::Instance()->HideBanner();
    EXPECT_FALSE(viewOf(sdk().overlay(), AdFormat::Banner)->visible);
    holder.setActive(true);
    EXPECT_TRUE(viewOf(sdk().overlay(), AdFormat::Banner)->onScreen());
    holder.setActive(false);
    // The view still exists after the holder is switched off; it is hidden, not destroyed.
    EXPECT_FALSE(viewOf(sdk().overlay(), AdFormat::Banner)->visible);
}

TEST_F(AdsFixture, BannerNeedsTheDirectServiceStarted) {
    // The patch makes the direct service's initialisation fail, so the load request must create no
    // view at all.
    start({{"mobileAds", {{"init", {{"fails", true}}}}}});
    game::AdmobManager::Instance()->LoadBanner();
    EXPECT_FALSE(game::AdmobManager::Instance()->hasBannerView());
    EXPECT_EQ(viewOf(sdk().overlay(), AdFormat::Banner), nullptr);
}

// Sets up the idle watcher with a threshold of 10 s and one listed screen, which starts active.
// The other screen is never listed.
class IdleTest : public AdsFixture {
protected:
    void SetUp() override {
        start();
        listed = &make("ListedScreen");
        other = &make("OtherScreen");
        content = &make("IdleOverlay");
        content->setActive(false);
        idle = &make("Idle").addComponent<game::DetechNoTouchScreenLonger>();
        idle->_timeThresold = 10;
        idle->_content = content->handle();
        idle->_screenChecks = {listed->handle()};
        frame();
    }
    // A missing view counts as not shown, so this also works before the first medium rectangle has
    // been created.
    bool mrecShown() {
        const AdViewBox* v = viewOf(sdk().overlay(), AdFormat::MRec);
        return v && v->visible;
    }
    eng::GameObject *listed = nullptr, *other = nullptr, *content = nullptr;
    game::DetechNoTouchScreenLonger* idle = nullptr;
};

TEST_F(IdleTest, IdleOnAListedScreenShowsTheOverlayAndATouchRemovesIt) {
    // 79 frames of 1/8 s, just short of the threshold; the two frames that follow take the wait to
    // 10.125 s.
    seconds(9.875);
    EXPECT_FALSE(idle->isShowing());
    seconds(0.25);
    EXPECT_TRUE(idle->isShowing());
    EXPECT_TRUE(content->activeSelf());
    EXPECT_TRUE(mrecShown());
    touchDown({500, 500});
    frame();
    touchUp({500, 500});
    frame();
    EXPECT_FALSE(idle->isShowing());
    EXPECT_FALSE(content->activeSelf());
    EXPECT_FALSE(mrecShown());
    // Far more than 10 s have passed since the start, so staying hidden here proves that the touch
    // reset the count.
    seconds(9.5);
    EXPECT_FALSE(idle->isShowing());  // the idle time started again at the touch
}

TEST_F(IdleTest, NothingOnAScreenNotListed) {
    listed->setActive(false);
    seconds(30);
    EXPECT_FALSE(idle->isShowing());
    // One frame is enough after 30 s: idle time went on counting while no listed screen was
    // active, and only the showing was held back.
    listed->setActive(true);
    frame();
    EXPECT_TRUE(idle->isShowing());
}

TEST_F(IdleTest, IdleTimeDoesNotRunWhileTheClockIsFrozen) {
    world().clock().setTimeScale(0);
    seconds(30);
    EXPECT_FALSE(idle->isShowing());
    world().clock().setTimeScale(1);
    // Had the 30 frozen seconds counted, the overlay would already be up. Only 9.75 s of running
    // time have passed, and the next 0.5 s crosses the threshold.
    seconds(9.75);
    EXPECT_FALSE(idle->isShowing());
    seconds(0.5);
    EXPECT_TRUE(idle->isShowing());
}

TEST_F(AdsFixture, InteractiveOfferOpensTheProviderPageWithTheMarkerUnchanged) {
    start();
    auto& button = make("Offer");
    auto& img = button.addComponent<eng::Image>();
    auto& offer = button.addComponent<game::InteractiveAds>();
    offer._img = img.handle<eng::Image>();
    offer.Select_OnClick();
    // Exactly one page must open, and the check also guards the index on the next line.
    ASSERT_EQ(world().platform().urls().opened().size(), 1u);
    // The {gaid} marker must reach the platform as written, neither replaced nor percent-encoded.
    EXPECT_EQ(world().platform().urls().opened()[0],
              "https://" + sdk().deploy().interactiveOfferHost + "/igr?partner=Banterline&widgetId=6035&adid={gaid}");
}

TEST(InteractiveAdsUrl, HostFromDeploymentDataCannotChangeThePage) {
    // Each host is empty or holds a character that would shift the URL's parts: after
    // "evil.com/x?", for example, the fixed path would become part of a query. The result is then
    // an empty string.
    for (const char* bad : {"", "evil.com/x?", "user@host", "host:8080", "a b", "host#frag"})
        EXPECT_EQ(game::InteractiveAds::OfferUrl(bad), "") << bad;
    // Letters, digits, dots and hyphens are accepted, and the host goes into the address
    // unchanged.
    EXPECT_EQ(game::InteractiveAds::OfferUrl("offers.example-1.com"),
              "https://offers.example-1.com/igr?partner=Banterline&widgetId=6035&adid={gaid}");
}

}  // namespace
