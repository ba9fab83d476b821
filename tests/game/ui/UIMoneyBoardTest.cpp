/*
 * Checks the coin counter, which counts from the number it shows to a new total over one second,
 * pulses its icon and switches on an effect for a gain. The board is wired up while inactive and
 * then activated, after which SetCOIN on the session's manager sets off each change.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UIMoneyBoard.h"
#include "tests/game/ui/UiFixture.h"

namespace {

class UIMoneyBoardTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Set before the board is activated, so 100 is the number it starts from.
        fakes.progress->coin = 100;
        auto& o = make("Board");
        o.setActive(false);
        board = &o.addComponent<game::ui::UIMoneyBoard>();
        text = &make("Count", &o).addComponent<eng::Text>();
        coin = &make("Coin", &o);
        effect = &make("Effect", &o);
        effect->setActive(false);
        board->_tmp = text->handle<eng::Text>();
        board->_coinObject = coin->handle();
        board->_effect = effect->handle();
        o.setActive(true);
        frame();
    }
    // Throws if the text doesn't begin with a number, which fails the test.
    int shown() const { return std::stoi(text->text()); }

    game::ui::UIMoneyBoard* board = nullptr;
    eng::Text* text = nullptr;
    eng::GameObject* coin = nullptr;
    eng::GameObject* effect = nullptr;
};

TEST_F(UIMoneyBoardTest, CountsUpOverOneSecondWithTheGainEffect) {
    EXPECT_EQ(text->text(), "100");
    manager->SetCOIN(110);
    EXPECT_TRUE(effect->activeSelf());
    seconds(0.1);
    EXPECT_GT(coin->transform().localScale().x, 1.05f) << "the icon pulses";
    // Halfway, at 0.5 seconds, the number must lie strictly between the old and new totals.
    seconds(0.4);
    EXPECT_GT(shown(), 100);
    EXPECT_LT(shown(), 110);
    seconds(0.55);
    EXPECT_EQ(shown(), 110);
    EXPECT_NEAR(coin->transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(UIMoneyBoardTest, ALossCountsDownWithoutTheEffect) {
    manager->SetCOIN(90);
    seconds(1.05);
    EXPECT_EQ(shown(), 90);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(UIMoneyBoardTest, OverlappingChangesEndOnTheNewestTotal) {
    manager->SetCOIN(110);
    seconds(0.4);
    // Arrives while the count to 110 is still running; the older count must not overwrite 95 when
    // its second is up.
    manager->SetCOIN(95);
    seconds(0.2);
    // Bounds the scale to 0.84 to 1.16, so a second pulse can't build on the first.
    EXPECT_NEAR(coin->transform().localScale().x, 1.0f, 0.16f);
    seconds(1.0);
    EXPECT_EQ(shown(), 95);
    EXPECT_NEAR(coin->transform().localScale().x, 1.0f, 1e-4f) << "overlapping pulses leave the icon at its size";
}

TEST_F(UIMoneyBoardTest, ADisabledBoardMissesChangesUntilTheNextOne) {
    board->gameObject().setActive(false);
    // Not caught up on re-enabling: the text stays at 100 until SetCOIN(160).
    manager->SetCOIN(150);
    board->gameObject().setActive(true);
    seconds(1.1);
    EXPECT_EQ(shown(), 100);
    manager->SetCOIN(160);
    seconds(1.1);
    EXPECT_EQ(shown(), 160) << "counts from the total it showed last";
}

}  // namespace
