// The app-place puzzle through real drags: the twelve apps, the win rule over folder
// arrangements, the own spot never free, the return in 0.25 s and the drop mid-drag.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/ui/Image.h"
#include "game/puzzles/appplace/App.h"
#include "game/puzzles/appplace/AppPlaceScene.h"
#include "game/puzzles/appplace/HomeScreenLayout.h"
#include "game/puzzles/appplace/Spot.h"
#include "game/puzzles/appplace/UIAppPlace.h"
#include "tests/game/puzzles/PuzzleFixture.h"

using namespace game;
using namespace game::puzzles;

namespace {

// Helpers that play the puzzle only through touch input, so the tests cover the same path as a
// player's finger.
class AppPlaceTest : public puzzle_test::PuzzleTest {
protected:
    UIAppPlace& begin() {
        UIAppPlace& a = buildAppPlace(world(), shipped<HomeScreenLayout>(kAppPlaceFile));
        a.Init(sessionResult());
        frame();
        return a;
    }
    // Drags `app` towards `spot` until it stands there: a drag drops on the first free spot
    // it passes, so a long way takes a few drags.
    void move(App& app, Spot& spot) {
        // The app's position is read again for each drag, since the last one may have dropped it
        // on a spot along the way. The limit of 12 ends the loop if the target is never reached.
        for (int i = 0; i < 12 && app.GetSpot() != &spot; ++i) drag(at(app), at(spot));
    }
    static Spot* freeSpot(UIAppPlace& a, int folder) {
        // Gives null when the folder is full, which arrange() takes as a sign to leave the app for
        // a later pass.
        for (Spot* s : a._spots)
            if (s->FolderID() == folder && !s->IsHaveApp) return s;
        return nullptr;
    }
    // Moves the copies of picture p (in drawing order) into folders[p][copy] through real
    // drags, passing over an app whose folder is full until a later pass.
    void arrange(UIAppPlace& a, const std::vector<std::vector<int>>& folders) {
        std::vector<int> order;  // pictures in drawing order
        std::map<App*, int> target;
        for (App* app : a.Apps()) {
            // Pictures are picked at random, so they are numbered by first appearance: the first
            // one met uses folders[0]. insert() returns the position of the new element, which
            // keeps the iterator valid after the vector grows.
            auto it = std::find(order.begin(), order.end(), app->Picture());
            if (it == order.end()) it = order.insert(order.end(), app->Picture());
            auto& copies = folders[std::size_t(it - order.begin())];
            // Counts the copies of this picture that already have a target, which is the index of
            // the current one. With {1, 1, 1, 3} the first three copies go to folder 1 and the
            // fourth to folder 3.
            int placed = int(std::count_if(target.begin(), target.end(),
                                           [&](auto& t) { return t.first->Picture() == app->Picture(); }));
            target[app] = copies[std::size_t(placed)];
        }
        for (int pass = 0; pass < 12; ++pass)
            for (App* app : a.Apps())
                if (app->GetSpot()->FolderID() != target[app])
                    if (Spot* to = freeSpot(a, target[app])) move(*app, *to);
        // A failed ASSERT returns from this helper only, so the calling test still goes on to its
        // own check.
        for (App* app : a.Apps()) ASSERT_EQ(app->GetSpot()->FolderID(), target[app]) << app->gameObject().name();
    }
};

TEST_F(AppPlaceTest, TwelveAppsFourCopiesOfThreeDistinctPicturesOnTwelveSpots) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        world().random().seed(seed);
        UIAppPlace& a = begin();
        ASSERT_EQ(a.Apps().size(), 12u);
        std::map<int, int> copies;
        std::set<Spot*> spots;
        for (std::size_t i = 0; i < a.Apps().size(); ++i) {
            App* app = a.Apps()[i];
            EXPECT_EQ(app->gameObject().name(), "App_" + std::to_string(i));
            ++copies[app->Picture()];
            spots.insert(app->GetSpot());
            EXPECT_TRUE(app->GetSpot()->IsHaveApp);
        }
        EXPECT_EQ(copies.size(), 3u);
        for (auto [picture, n] : copies) EXPECT_EQ(n, 4) << picture;
        EXPECT_EQ(spots.size(), 12u);
        int inFolders = 0;
        for (int f = 0; f < 4; ++f) inFolders += int(a.AppsIn(f).size());
        EXPECT_EQ(inFolders, 12);
        // The screen is destroyed and a frame run before the next seed, so that two puzzles never
        // stand in the scene together.
        a.gameObject().destroy();
        frame();
    }
}

// One final layout and whether it wins. The outer index of folders is the picture number given by
// arrange(), not the picture's own value.
struct Arrangement {
    const char* name;
    std::vector<std::vector<int>> folders;  // per picture, the folder of each copy
    bool wins;
};
class AppPlaceRuleTest : public AppPlaceTest, public ::testing::WithParamInterface<Arrangement> {};

TEST_P(AppPlaceRuleTest, WinsOnlyWhenEveryFolderIsEmptyOrFourOfOnePicture) {
    world().random().seed(3);
    UIAppPlace& a = begin();
    arrange(a, GetParam().folders);
    EXPECT_EQ(state() == StateGame::GameWin, GetParam().wins);
}

// The split case leaves three apps in folder 1 and one in folder 3, so neither is empty or
// complete. In the mixed case folders 0 and 1 hold four apps each, but two of each picture, which
// shows that a full count alone does not win.
INSTANTIATE_TEST_SUITE_P(
    Folders, AppPlaceRuleTest,
    ::testing::Values(Arrangement{"FourFourFourAndEmpty", {{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 2, 2, 2}}, true},
                      Arrangement{"EmptyFirstFolder", {{3, 3, 3, 3}, {1, 1, 1, 1}, {2, 2, 2, 2}}, true},
                      Arrangement{"ThreeAndOneSplit", {{0, 0, 0, 0}, {1, 1, 1, 3}, {2, 2, 2, 2}}, false},
                      Arrangement{"FourMixed", {{0, 0, 1, 1}, {1, 1, 0, 0}, {2, 2, 2, 2}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppPlaceTest, DraggedBackOverItsOwnSpotItIsNotDroppedAndReturnsInAQuarterSecond) {
    UIAppPlace& a = begin();
    App& app = *a.Apps()[0];
    Spot* own = app.GetSpot();
    // The target is only 30 units from the app's own spot, and the finger stays down after
    // dragHeld, so the way back is part of the same drag.
    eng::Vec2 home = at(*own), away = home + eng::Vec2{0, 30};
    dragHeld(home, away);
    glide(away, home);  // over its own spot: still held
    EXPECT_TRUE(app.IsCanDrag());
    glide(home, away);
    touchUp(away);
    frame();
    EXPECT_EQ(app.GetSpot(), own);
    EXPECT_LT(app.gameObject().getComponent<eng::Image>()->color().a, 1.0f) << "lifted until it is back";
    // Slightly longer than the 0.25 s return, so the move has ended when position and opacity are
    // checked.
    seconds(0.27);
    EXPECT_LT(eng::Vec2::distance(at(app), home), 1.0f);
    EXPECT_FLOAT_EQ(app.gameObject().getComponent<eng::Image>()->color().a, 1.0f);
}

TEST_F(AppPlaceTest, TheDropHappensDuringTheDragOnTheFirstFreeSpotReached) {
    UIAppPlace& a = begin();
    App& app = *a.Apps()[0];
    Spot* target = nullptr;
    for (Spot* s : a._spots)
        if (!s->IsHaveApp) target = s;
    ASSERT_NE(target, nullptr);
    // Both values are taken before the drag, which changes them. A move within one folder leaves
    // its count as it was, while a move from another folder adds one.
    const int from = app.GetSpot()->FolderID(), before = int(a.AppsIn(target->FolderID()).size());
    Spot* old = app.GetSpot();
    dragHeld(at(app), at(*target));  // the finger stays down
    EXPECT_EQ(app.GetSpot(), target);
    EXPECT_FALSE(app.IsCanDrag());
    EXPECT_FALSE(old->IsHaveApp);
    EXPECT_TRUE(target->IsHaveApp);
    EXPECT_EQ(int(a.AppsIn(target->FolderID()).size()), before + (from == target->FolderID() ? 0 : 1));
    EXPECT_EQ(hapticsOf(HapticPreset::LightImpact), 1);
    // The drop has already happened, so lifting the finger must not move the app again.
    touchUp(at(*target));
    frame();
    EXPECT_EQ(app.GetSpot(), target);
}

}  // namespace
