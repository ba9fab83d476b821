/*
 * Checks that the UI manager registers the panels under its root, shows and hides them by class,
 * and calls back once the slowest element animation has had its time. Panels go under an inactive
 * root first; start() then adds the manager and activates the root, which registers them before it
 * returns. Timing checks step simulated time to just before and just after a duration.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "game/ui/PanelBase.h"
#include "game/ui/UIMove.h"
#include "game/ui/UIScale.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using game::ui::PanelBase;
using game::ui::UIManager;

class PanelA : public PanelBase {
    GAME_PANEL(PanelA)
};
class PanelB : public PanelBase {
    GAME_PANEL(PanelB)
};
// Not added to any object, so looking it up has to miss.
class PanelNever : public PanelBase {
    GAME_PANEL(PanelNever)
};

class UIManagerTest : public ui_test::UiTest {
protected:
    // Built on first use and then shared, so panels and manager end up under the same object; a
    // test without panels gets an empty root from start().
    eng::GameObject& root() {
        if (!root_) {
            root_ = &make("UI");
            root_->setActive(false);  // panels are added before the manager registers them
        }
        return *root_;
    }
    UIManager& start() {
        auto& m = managerOn(root());
        root().setActive(true);
        return m;
    }
    // An element animation on its own child object of `p`.
    template <class Anim>
    Anim& element(PanelBase& p, float show, float hide, bool active = true) {
        // A separate object per element, so that animations which change scale or position don't
        // disturb each other or the panel.
        auto& o = make("Element", &p.gameObject());
        o.addComponent<eng::RectTransform>();
        o.setActive(active);
        auto& a = o.addComponent<Anim>();
        a._durationShow = show;
        a._durationHide = hide;
        // The panel's wait is taken from this list, so an element left out of it would not count.
        // The `template` keyword is needed because Anim is a dependent type.
        p.m_elementAnims.push_back(a.template handle<game::ui::UIElementAnim>());
        return a;
    }

private:
    eng::GameObject* root_ = nullptr;
};

TEST_F(UIManagerTest, RegistersInactivePanelsAndShowsThemByClass) {
    auto& a = panel<PanelA>(root(), "A");
    auto& m = start();
    ASSERT_EQ(m.Get<PanelA>(), &a);
    EXPECT_EQ(UIManager::I(), &m);
    EXPECT_FALSE(a.gameObject().activeSelf());

    bool shown = false;
    m.Show<PanelA>([&] { shown = true; });
    EXPECT_TRUE(a.gameObject().activeSelf()) << "visible at once";
    frame();
    EXPECT_TRUE(shown) << "no element animations: the zero-length wait ends next frame";
}

// Registration meets A1, A2, Group's A3 and B1, then B2. A1 and B1 are kept; A2 and A3 give two
// warnings for PanelA, B2 one for PanelB.
TEST_F(UIManagerTest, KeepsTheFirstOfEachClassAndWarnsOncePerDuplicate) {
    auto& first = panel<PanelA>(root(), "A1");
    panel<PanelA>(root(), "A2");
    auto& nested = make("Group", &root());
    panel<PanelA>(nested, "A3");
    panel<PanelB>(nested, "B1");
    panel<PanelB>(root(), "B2");
    auto& m = start();
    EXPECT_EQ(m.Get<PanelA>(), &first);
    EXPECT_EQ(log().count("PanelAhas been register !"), 2u);
    EXPECT_EQ(log().count("PanelBhas been register !"), 1u);
    EXPECT_EQ(m.Get<PanelB>()->gameObject().name(), "B1") << "depth first: the group's child comes before B2";
}

TEST_F(UIManagerTest, UnregisteredShowAndHideWarnAndNeverCallBack) {
    auto& m = start();
    int calls = 0;
    m.Show<PanelNever>([&] { ++calls; });
    m.Hide<PanelNever>([&] { ++calls; });
    // Long enough for a callback that was merely delayed to show up.
    seconds(1);
    EXPECT_EQ(calls, 0);
    // This text and the next differ by one space, so neither can match the other's message.
    EXPECT_TRUE(log().contains(eng::LogLevel::Warning, "PanelNever not register"));
    EXPECT_TRUE(log().contains(eng::LogLevel::Warning, "PanelNevernot register"));
    EXPECT_EQ(m.Get<PanelNever>(), nullptr);
}

// The wait is the maximum of 0.5, 0.3 and 0.8, not their sum: nothing at 0.75 seconds, done by
// 0.85.
TEST_F(UIManagerTest, ShowCallsBackAfterTheLongestElementEvenAnInactiveOne) {
    auto& a = panel<PanelA>(root(), "A");
    element<game::ui::UIScale>(a, 0.5f, 0.25f);
    element<game::ui::UIScale>(a, 0.3f, 0.25f);
    element<game::ui::UIMove>(a, 0.8f, 0.25f, /*active=*/false);
    auto& m = start();
    bool shown = false;
    m.Show<PanelA>([&] { shown = true; });
    seconds(0.75);
    EXPECT_FALSE(shown);
    seconds(0.1);
    EXPECT_TRUE(shown);
}

// The longest hide is 0.4, between the checks at 0.35 and 0.45. A wait based on the show times
// would last 0.9 and fail the second check.
TEST_F(UIManagerTest, HideWaitsForTheLongestHideThenDeactivatesBeforeTheCallback) {
    auto& a = panel<PanelA>(root(), "A", /*active=*/true);
    element<game::ui::UIScale>(a, 0.9f, 0.2f);
    element<game::ui::UIScale>(a, 0.1f, 0.4f);
    auto& m = start();
    // Starts true, so a false afterwards can only have been written by the callback.
    bool activeInCallback = true, hidden = false;
    m.Hide<PanelA>([&] {
        hidden = true;
        activeInCallback = a.gameObject().activeSelf();
    });
    seconds(0.35);
    EXPECT_FALSE(hidden);
    EXPECT_TRUE(a.gameObject().activeSelf()) << "still on screen while it animates out";
    seconds(0.1);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(activeInCallback);
}

TEST_F(UIManagerTest, ShowingTwiceReplaysTheScalePopFromNothing) {
    auto& a = panel<PanelA>(root(), "A");
    auto& pop = element<game::ui::UIScale>(a, 0.5f, 0.25f);
    auto& m = start();
    m.Show<PanelA>({});
    seconds(0.6);
    EXPECT_NEAR(pop.transform().localScale().x, 1.0f, 1e-4f);
    // The panel is still active here; no Hide comes between the two calls.
    m.Show<PanelA>({});
    frame();
    EXPECT_LT(pop.transform().localScale().x, 0.3f) << "back near zero size at the start of the replay";
}

TEST_F(UIManagerTest, MoveJumpsToItsHiddenPlaceAndSlidesToItsShownPlace) {
    auto& a = panel<PanelA>(root(), "A");
    auto& move = element<game::ui::UIMove>(a, 0.5f, 0.25f);
    move._hidePos = {0, -600, 0};
    move._showPos = {0, 100, 0};
    auto& rt = *move.gameObject().getComponent<eng::RectTransform>();
    auto& m = start();
    // Matches neither the hidden nor the shown place, so the jump is visible on both axes.
    rt.setAnchoredPosition({300, 300});
    m.Show<PanelA>({});
    frame();
    EXPECT_LT(rt.anchoredPosition().y, -500) << "starts from the hidden place wherever it stood";
    EXPECT_NEAR(rt.anchoredPosition().x, 0, 1e-3f);
    seconds(0.5);
    EXPECT_NEAR(rt.anchoredPosition().y, 100, 1e-3f);
}

}  // namespace
