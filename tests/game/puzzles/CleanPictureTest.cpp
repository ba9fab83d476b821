// The clean-picture puzzle through real touches: a held wipe clears spots (wherever the
// press began), hovering clears nothing, and the last spot wins.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "game/puzzles/cleanpicture/CleanPictureLayout.h"
#include "game/puzzles/cleanpicture/CleanPictureScene.h"
#include "game/puzzles/cleanpicture/UICleanPicture.h"
#include "game/puzzles/cleanpicture/UIPic.h"
#include "tests/game/puzzles/PuzzleFixture.h"

using namespace game;
using namespace game::puzzles;

namespace {

// Wipes a touch or a hovering mouse over the dirt spots of a picture and checks which ones go, how
// many are counted and when the level is won. The spots are the children of the current picture,
// and a cleared one is only deactivated, so a list collected once at the start stays usable and
// left can count what remains. The frame inside begin has to pass before the spots are read.
class CleanPictureTest : public puzzle_test::PuzzleTest {
protected:
    UICleanPicture& begin() {
        UICleanPicture& c = buildCleanPicture(world(), shipped<CleanPictureLayout>(kCleanPictureFile));
        c.Init(sessionResult());
        frame();  // the picture starts and counts its spots
        return c;
    }
    static std::vector<eng::GameObject*> spots(UICleanPicture& c) {
        std::vector<eng::GameObject*> out;
        auto& pic = c.CurrentPicture()->gameObject();
        for (std::size_t i = 0; i < pic.childCount(); ++i) out.push_back(&pic.child(i));
        return out;
    }
    static int left(const std::vector<eng::GameObject*>& s) {
        return int(std::count_if(s.begin(), s.end(), [](auto* o) { return o->activeSelf(); }));
    }
};

TEST_F(CleanPictureTest, AHeldWipeOverEverySpotWinsAtTheLastWithAHapticPerSpot) {
    UICleanPicture& c = begin();
    auto s = spots(c);
    ASSERT_GE(s.size(), 7u);
    EXPECT_EQ(c.CurrentPicture()->CountDirty(), int(s.size()));
    touchDown(at(*s[0]));
    frame();
    // The press has already landed on spot 0, so the loop starts at 1. Each check runs before the
    // slide to the next spot, so the win may come no earlier than the final slide.
    for (std::size_t i = 1; i < s.size(); ++i) {
        EXPECT_EQ(state(), StateGame::Playing) << "before spot " << i;
        glide(at(*s[i - 1]), at(*s[i]));
    }
    EXPECT_EQ(left(s), 0);
    EXPECT_EQ(state(), StateGame::GameWin);
    EXPECT_EQ(hapticsOf(HapticPreset::LightImpact), int(s.size()));
    EXPECT_TRUE(c._effect->activeSelf());
}

TEST_F(CleanPictureTest, APressStartedOutsideThePictureClearsTheSpotsItSlidesOnto) {
    UICleanPicture& c = begin();
    auto s = spots(c);
    eng::Vec2 outside{4, at(*s[0]).y};  // left of the picture frame, level with the leftmost spot
    touchDown(outside);
    frame();
    glide(outside, at(*s[0]));
    EXPECT_FALSE(s[0]->activeSelf());
    // Exactly one: the path in from the left must not touch a second spot.
    EXPECT_EQ(c.CountClear(), 1);
}

TEST_F(CleanPictureTest, HoveringWithoutAPressClearsNothing) {
    UICleanPicture& c = begin();
    // Hovering is switched on so that it has a chance to clear something; otherwise the test could
    // pass without trying anything.
    world().system<eng::EventSystem>()->hoverEnabled = true;
    auto s = spots(c);
    for (auto* spot : s) {
        world().input().mouseMove(at(*spot));
        frames(2);
    }
    EXPECT_EQ(left(s), int(s.size()));
    EXPECT_EQ(c.CountClear(), 0);
}

}  // namespace
