// The delete-spam puzzle through real swipes: the inbox, short swipes sliding back, both
// directions deleting, the win as the last spam row passes and the loss on a work row.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/puzzles/deletespam/DeleteSpamScene.h"
#include "game/puzzles/deletespam/InboxLayout.h"
#include "game/puzzles/deletespam/UIMail.h"
#include "game/puzzles/deletespam/UIMailItem.h"
#include "tests/game/puzzles/PuzzleFixture.h"

using namespace game;
using namespace game::puzzles;

namespace {

// Swipes mail rows sideways and checks which rows remain, what is counted and how the level ends.
// The rows helper reads the list afresh on each call and sorts work from spam, which lets a test
// compare the list before and after a swipe. A swipe is made with swipeHeld and a separate
// touchUp, so the state can be inspected while the finger is still down, or with drag when the
// release matters too.
class DeleteSpamTest : public puzzle_test::PuzzleTest {
protected:
    UIMail& begin() {
        UIMail& m = buildDeleteSpam(world(), shipped<InboxLayout>(kDeleteSpamFile));
        m.Init(sessionResult());
        frames(2);  // the list lays its rows out
        return m;
    }
    // The live rows of one kind, top to bottom.
    std::vector<UIMailItem*> rows(UIMail& m, bool work) {
        std::vector<UIMailItem*> out;
        for (std::size_t i = 0; i < m._contentContain->childCount(); ++i) {
            auto& row = m._contentContain->child(i);
            // The mail item sits on the row's last child, the face that slides, and not on the row
            // itself.
            auto* item = row.child(row.childCount() - 1).getComponent<UIMailItem>();
            // A deleted row can still be in the child list while its destruction is pending, so it
            // is left out here.
            if (item && item->_isWork == work && !row.isDestroyPending()) out.push_back(item);
        }
        return out;
    }
    // Drags a row's face sideways by `pixels`, a small step a frame, finger kept down.
    void swipeHeld(UIMailItem& item, float pixels) {
        eng::Vec2 from = at(item);
        dragHeld(from, from + eng::Vec2{pixels, 0});
    }
    float faceX(UIMailItem& item) { return item.gameObject().getComponent<eng::RectTransform>()->anchoredPosition().x; }
};

TEST_F(DeleteSpamTest, TheInboxHoldsFourOrFiveWorkMailsAndAsManySpam) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        world().random().seed(seed);
        UIMail& m = begin();
        int work = int(rows(m, true).size()), spam = int(rows(m, false).size());
        EXPECT_TRUE(work == 4 || work == 5) << "seed " << seed;
        EXPECT_EQ(spam, work);
        EXPECT_EQ(m.CountItemWork(), work);
        m.gameObject().destroy();
        frame();
    }
}

TEST_F(DeleteSpamTest, AShortSwipeSlidesBackInHalfASecondAndDeletesNothing) {
    UIMail& m = begin();
    UIMailItem& item = *rows(m, false)[0];
    eng::Vec2 from = at(item);
    // The glide splits 14 pixels into int(14 / 6) = 2 moves of 7 pixels, one per frame.
    drag(from, from + eng::Vec2{14, 0});  // about 115 units at 60 frames a second
    float x = faceX(item);
    EXPECT_GT(x, 20);
    // Together the two bounds show that the face did move but stopped short of the deleting
    // distance.
    EXPECT_LT(x, UIMailItem::kDeleteAt);
    seconds(0.25);
    // Halfway through the return the face must still be off its place, which rules out a jump
    // straight back.
    EXPECT_GT(faceX(item), 1);
    seconds(0.3);
    EXPECT_NEAR(faceX(item), 0, 0.5f);
    EXPECT_EQ(m.CountTrashRemove(), 0);
    EXPECT_EQ(int(rows(m, false).size()), m.CountItemWork());
}

TEST_F(DeleteSpamTest, SwipingLeftOrRightPastTheThresholdDeletesTheRow) {
    for (float way : {1.0f, -1.0f}) {
        UIMail& m = begin();
        auto before = rows(m, false).size();
        swipeHeld(*rows(m, false)[0], way * 40);
        // The release goes to a fixed point because the swiped row may already be gone and can no
        // longer be asked for its position.
        touchUp({270, 480});
        frame();
        EXPECT_EQ(rows(m, false).size(), before - 1) << "way " << way;
        EXPECT_EQ(m.CountTrashRemove(), 1);
        m.gameObject().destroy();
        frame();
    }
}

TEST_F(DeleteSpamTest, TheLastSpamRowWinsTheMomentItPassesWhileWorkRowsRemain) {
    UIMail& m = begin();
    auto spam = rows(m, false);
    for (std::size_t i = 0; i < spam.size(); ++i) {
        EXPECT_EQ(state(), StateGame::Playing) << i;
        // The first remaining spam row is looked up again each time, since the pointers collected
        // above go stale as rows are deleted; that list only supplies the number of swipes.
        swipeHeld(*rows(m, false)[0], 40);
        if (i + 1 == spam.size()) {
            EXPECT_EQ(state(), StateGame::GameWin) << "before the finger lifts";
        }
        touchUp({270, 480});
        frame();
    }
    EXPECT_EQ(int(rows(m, true).size()), m.CountItemWork());
    // One success haptic in all, so neither the earlier deletions nor the final release adds
    // another.
    EXPECT_EQ(hapticsOf(HapticPreset::Success), 1);
}

TEST_F(DeleteSpamTest, AWorkRowDeletedAfterSomeSpamLosesAndLeavesTheList) {
    UIMail& m = begin();
    swipeHeld(*rows(m, false)[0], 40);
    touchUp({270, 480});
    frame();
    auto work = rows(m, true).size();
    swipeHeld(*rows(m, true)[0], -40);
    touchUp({270, 480});
    frame();
    EXPECT_EQ(state(), StateGame::GameOver);
    // The wrong row is removed even though deleting it loses the level.
    EXPECT_EQ(rows(m, true).size(), work - 1);
    EXPECT_EQ(hapticsOf(HapticPreset::Failure), 1);
}

}  // namespace
