// Correct direction through real drags: sorting to a win and to a loss, the release rule,
// judging while held, the arrow colours, the hints and the press haptic.
#include <gtest/gtest.h>

#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/correctdirection/CorrectDirectionScene.h"
#include "game/minigames/correctdirection/IconTemplate.h"
#include "game/minigames/correctdirection/SpawnManager.h"
#include "game/minigames/correctdirection/Swipe.h"
#include "tests/game/minigames/MiniGameFixture.h"

using namespace game;
using eng::Color;
using eng::Vec3;

namespace {

// Runs the game through its registered starter at level 0. The tests then read the two components
// on the root directly.
class CorrectDirectionTest : public minigame_test::MiniGameTest {
protected:
    // The kind must be registered before startKind can build it, and the root exists only after
    // that. The ASSERT guards the component lookups that follow.
    void SetUp() override {
        MiniGameTest::SetUp();
        registerCorrectDirection(world());
        startKind(TypeLevel::CorrectDirection, 0);
        root = world().find(kCorrectDirectionRoot);
        ASSERT_NE(root, nullptr);
        spawn = root->getComponent<SpawnManager>();
        swipe = root->getComponent<Swipe>();
        frame();  // layout
    }
    // Cards are listed in deal order with the top one first. Slots that are empty and cards
    // waiting to be destroyed are passed over, so after a throw this gives the next card. Returns
    // null when no card is left.
    eng::GameObject* top() {
        for (auto& c : spawn->Cards())
            if (c && !c->isDestroyPending()) return c.get();
        return nullptr;
    }
    Color arrow(bool left) { return (left ? swipe->leftArrow : swipe->rightArrow)->getComponent<eng::SpriteRenderer>()->color; }
    // Grabs the top card at the stack and drags the finger to `x`, holding it there.
    void grabAndDrag(float x) {
        // The frame between press and slide lets the game take hold of the card before the finger
        // moves.
        press(SpawnManager::kStack);
        frame();
        slide(SpawnManager::kStack, {x, SpawnManager::kStack.y, 0}, 0.15f);
    }
    void throwTo(float x) {
        grabAndDrag(x);
        release({x, SpawnManager::kStack.y, 0});
        // Half a second at 60 frames a second, which is time for the released card to fly past the
        // judge line.
        frames(30);
    }
    // The sign of the card's own side: a left card times 4.5 gives x = -4.5, and a negative factor
    // aims at the wrong side. A card without the left tag counts as right.
    static float sideOf(const eng::GameObject& card) { return card.compareTag(IconTemplate::kLeftTag) ? -1.0f : 1.0f; }
    // Holds the top card where it lies, puts it at exactly `x` and releases it there.
    eng::GameObject& releaseAt(float x) {
        // There must be a card left, since the result of top() is dereferenced unchecked.
        eng::GameObject& card = *top();
        press(card.transform().position());
        frames(3);
        // Written straight into the transform because the tests need exact values such as 0.99 and
        // 1.0, which a drag need not land on. The finger is released at the same x, in the same
        // frame.
        card.transform().setPosition({x, Swipe::kStackY, 0});
        release({x, Swipe::kStackY, 0});
        frame();
        return card;
    }

    // Plain pointers into the world, which owns the objects; SetUp fills them for each test.
    eng::GameObject* root = nullptr;
    SpawnManager* spawn = nullptr;
    Swipe* swipe = nullptr;
};

TEST_F(CorrectDirectionTest, DealsEightCardsOfOneLeftAndOneRightTemplateWithTheFirstOnTop) {
    // The deal draws on two templates, and different tags mean one for each side.
    ASSERT_EQ(spawn->iconsList.size(), 2u);
    EXPECT_NE(spawn->iconsList[0].tag, spawn->iconsList[1].tag);
    ASSERT_EQ(spawn->Cards().size(), 8u);
    auto& first = *spawn->Cards()[0];
    EXPECT_EQ(first.transform().localScale().x, SpawnManager::kTopScale);
    EXPECT_EQ(first.getComponent<eng::CircleCollider2D>()->radius(), SpawnManager::kTopRadius);
    // The order falls from 8 for the first card to 1 for the eighth, so earlier cards are drawn
    // over later ones. Scale and radius are enlarged for the top card, while the fourth still has
    // the template's radius.
    EXPECT_EQ(first.getComponent<eng::SpriteRenderer>()->sortingOrder, 8);
    EXPECT_EQ(spawn->Cards()[7]->getComponent<eng::SpriteRenderer>()->sortingOrder, 1);
    EXPECT_EQ(spawn->Cards()[3]->getComponent<eng::CircleCollider2D>()->radius(), IconTemplate::kRadius);
}

TEST_F(CorrectDirectionTest, HintsSitAboveTheirArrowsAndNeverTakePresses) {
    ASSERT_EQ(spawn->Hints().size(), 2u);
    for (auto& h : spawn->Hints()) {
        EXPECT_FALSE(h->getComponent<eng::CircleCollider2D>()->enabled());
        float side = sideOf(*h);
        // The side is -1 or 1, so the left hint sits at -kArrowX and the right one at kArrowX.
        EXPECT_EQ(h->transform().position().x, side * kArrowX);
        EXPECT_FLOAT_EQ(h->transform().position().y, kArrowY + 1);
        // A press right on the hint must not pick it up, as its disabled collider promises.
        press(h->transform().position());
        frame();
        EXPECT_NE(swipe->draggedObject.get(), h.get());
        release(h->transform().position());
        frame();
    }
}

TEST_F(CorrectDirectionTest, FourCardsSortedToTheirSidesWin) {
    for (int i = 0; i < 4; ++i) {
        // ASSERT, because after an early end of the game the remaining throws would say nothing.
        // It also shows that three correct cards are not yet a win.
        ASSERT_EQ(state(), StateGame::Playing) << "card " << i;
        // The target is worked out anew for every card, since the top card changes with each
        // throw.
        throwTo(sideOf(*top()) * 4.5f);
        EXPECT_EQ(swipe->countCheckWin, i + 1);
    }
    EXPECT_EQ(state(), StateGame::GameWin);
    EXPECT_EQ(hapticsOf(HapticPreset::LightImpact), 8) << "four presses and four correct cards";
}

TEST_F(CorrectDirectionTest, ACardThrownToTheWrongSideLosesAtOnce) {
    // A correct card first, so the loss is shown to come from the one wrong card even after a
    // success.
    throwTo(sideOf(*top()) * 4.5f);
    throwTo(sideOf(*top()) * -4.5f);
    EXPECT_EQ(state(), StateGame::GameOver);
    EXPECT_EQ(hapticsOf(HapticPreset::MediumImpact), 1);
}

TEST_F(CorrectDirectionTest, ReleasePositionDecidesReturnFlightOrRest) {
    // Just under the bound of 1.0 the card goes back. The position is compared exactly, so the
    // return has to end on the stack itself and not merely near it.
    eng::GameObject& card = releaseAt(0.99f);
    EXPECT_TRUE(swipe->comeBack);
    frames(20);
    EXPECT_EQ(card.transform().position(), SpawnManager::kStack);

    // The returned card is still on top, so releaseAt takes the same one again and `card` stays
    // valid for the checks below.
    releaseAt(1.0f);
    EXPECT_FALSE(swipe->comeBack);
    frames(20);
    EXPECT_EQ(card.transform().position().x, 1.0f) << "exactly 1.0 neither returns nor flies";

    float side = sideOf(card);
    // 1.2 is past the bound but short of the judge line at 3.5, so the card has to fly the rest of
    // the way by itself before it is counted.
    releaseAt(side * 1.2f);
    frames(30);
    EXPECT_TRUE(card.isDestroyed() || card.isDestroyPending());
    EXPECT_EQ(swipe->countCheckWin, 1) << "judged once it passed 3.5";
}

TEST_F(CorrectDirectionTest, ACardWhosePressIsCancelledGoesBackUnjudged) {
    eng::GameObject& card = *top();
    grabAndDrag(sideOf(card) * 2.0f);  // past the return bound: a release would throw it
    // Ends touch 0 without a release. The card lies at 2.0, where a normal release would send it
    // flying, so going back to the stack can only come from the cancel.
    world().input().touchCancel(0);
    frames(30);
    EXPECT_EQ(card.transform().position(), SpawnManager::kStack);
    EXPECT_EQ(swipe->countCheckWin, 0);
    EXPECT_EQ(state(), StateGame::Playing);
    throwTo(sideOf(card) * 2.6f);  // still playable: the same card is thrown next
    EXPECT_EQ(swipe->countCheckWin, 1);
}

TEST_F(CorrectDirectionTest, ACardDraggedPastTheJudgeLineIsJudgedWhileHeld) {
    float side = sideOf(*top());
    // 4.5 is beyond the judge line at 3.5, and the finger is never lifted.
    grabAndDrag(side * 4.5f);
    EXPECT_EQ(swipe->countCheckWin, 1);
    // The button is still down, so the count of 1 cannot have come from a release.
    EXPECT_TRUE(world().input().getMouseButton(0));
}

TEST_F(CorrectDirectionTest, ArrowsShowGreenRedAndBlackByPosition) {
    float side = sideOf(*top());
    // For a right card this is false, and arrow(!ownIsLeft) below is the left arrow: at x = -2.2
    // that one must be red. At x = 2.2 the right one must be green.
    bool ownIsLeft = side < 0;
    grabAndDrag(side * -2.2f);  // towards the wrong side
    EXPECT_EQ(arrow(!ownIsLeft), Swipe::kRed);
    // Back near the middle both arrows lose their colour, so no red is left over from the wrong
    // side.
    slide({side * -2.2f, Swipe::kStackY, 0}, {0.2f, Swipe::kStackY, 0}, 0.15f);
    EXPECT_EQ(arrow(true), Color::black());
    EXPECT_EQ(arrow(false), Color::black());
    slide({0.2f, Swipe::kStackY, 0}, {side * 2.2f, Swipe::kStackY, 0}, 0.15f);
    EXPECT_EQ(arrow(ownIsLeft), Swipe::kGreen);
    // The drag stayed within 2.2 on both sides, short of the judge line, so no card was judged
    // along the way.
    EXPECT_EQ(state(), StateGame::Playing);
}

TEST_F(CorrectDirectionTest, TheNextCardGrowsAsTheTopCardMovesAway) {
    grabAndDrag(1.2f);
    eng::GameObject* next = swipe->draggedObject2.get();
    ASSERT_NE(next, nullptr);
    EXPECT_FLOAT_EQ(next->transform().localScale().x, IconTemplate::kScale) << "within 1.5 nothing grows";
    slide({1.2f, Swipe::kStackY, 0}, {2.8f, Swipe::kStackY, 0}, 0.1f);
    // Uses the card's real position and not the finger's 2.8, because the scale follows the card.
    float d = swipe->draggedObject->transform().position().x;
    // The scale grows from 0.03 at a distance of 1.49 up to 0.03 + 0.27 = 0.30 once the card is
    // maxDistance further out. The clamp keeps it there beyond that.
    float expected = 0.03f + std::clamp((d - 1.49f) / swipe->maxDistance, 0.0f, 1.0f) * 0.27f;
    EXPECT_NEAR(next->transform().localScale().x, expected, 1e-4f);
}

TEST_F(CorrectDirectionTest, EveryPressVibratesEvenOnEmptySpace) {
    for (Vec3 p : {Vec3{-2.5f, 4.5f, 0}, Vec3{0, -1.6f, 0}}) {
        press(p);
        frame();
        release(p);
        frame();
    }
    EXPECT_EQ(hapticsOf(HapticPreset::LightImpact), 2);
    // The two earlier presses stay counted, so a third press with the switch off must leave the
    // total at 2.
    data->SaveData().IsHapic = false;
    press({0, -1.6f, 0});
    frame();
    EXPECT_EQ(hapticsOf(HapticPreset::LightImpact), 2) << "the haptic switch is off";
}

TEST(CorrectDirectionContentTest, ShippedFileHasFourOfEachSideAndBadFilesAreRejected) {
    std::string error;
    auto c = CorrectDirectionContent::Load(GAME_SOURCE_DIR "/content/minigames/correctdirection.json", error);
    ASSERT_TRUE(c) << error;
    int left = 0, right = 0;
    // The conditional picks one of the two counters and the += 1 goes to that one.
    for (auto& t : c->icons) (t.isLeft() ? left : right) += 1;
    EXPECT_GE(left, 4);
    EXPECT_GE(right, 4);
    // Messages are compared whole, so a change of wording breaks this table. In the maxDistance
    // case the icon list is empty too, yet the distance is what gets reported. The last case has a
    // left template only, and a deal needs one for each side.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "c.json: line 1, column 2: not valid JSON (syntax error while parsing object key - unexpected end of input; expected string literal)"},
        {R"({"icons": 3})", "c.json: icons: must be a list (got 3)"},
        {R"({"maxDistance": 0, "icons": []})", "c.json: maxDistance: must be a number above 0"},
        {R"({"icons": [{"name":"a","tag":"Up","emoji":"x","color":"#FFFFFF"}]})",
         "c.json: icons[0].tag: \"Up\" is neither \"LeftIcon\" nor \"RightIcon\""},
        {R"({"icons": [{"name":"a","tag":"LeftIcon","emoji":"x","color":"red"}]})",
         "c.json: icons[0].color: must be \"#RRGGBB\""},
        {R"({"icons": [{"name":"a","tag":"LeftIcon","color":"#FFFFFF"}]})",
         "c.json: icons[0].emoji: missing non-empty text"},
        {R"({"icons": [{"name":"a","tag":"LeftIcon","emoji":"x","color":"#FFFFFF"}]})",
         "c.json: icons: needs a \"RightIcon\" template"},
    };
    // The same error text is used for all cases, so a failed parse has to replace what the one
    // before it left there, not add to it.
    for (auto& [text, message] : cases) {
        EXPECT_FALSE(CorrectDirectionContent::Parse(text, "c.json", error)) << text;
        EXPECT_EQ(error, message);
    }
}

}  // namespace
