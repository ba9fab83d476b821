// The suitcase game through real drags: the shipped set won over several seeds by its
// recorded slots; the rim, packed things and other items turn an item red and stop it
// counting; a flick out past the rim; the win while the last item is held; the two data
// faults (too few candidates, nothing to pack); the loader's checks on a table of bad files.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/minigames/suitcase/DragController.h"
#include "game/minigames/suitcase/DragItem.h"
#include "game/minigames/suitcase/RandomItemAppear.h"
#include "game/minigames/suitcase/SuitcaseScene.h"
#include "game/minigames/suitcase/SuitcaseSet.h"
#include "tests/game/minigames/MiniGameFixture.h"

using namespace game;
using eng::Vec2;
using eng::Vec3;

namespace {

// A failed load is recorded as a test failure and an empty set is returned, since ASSERT cannot be
// used in a function with a return value.
SuitcaseSet shipped() {
    std::string error;
    auto s = SuitcaseSet::Load(GAME_SOURCE_DIR "/content/minigames/suitcase.json", error);
    EXPECT_TRUE(s) << error;
    return s ? *s : SuitcaseSet{};
}

// Three items (so all three are shown) above a bag from (-2, -2.5) to (2, 0.5), a rim of
// 0.25 round it and one packed thing at (1.2, -0.2).
SuitcaseSet small() {
    // The inner box is given by its lower left corner and its size: -2 + 4 = 2 and -2.5 + 3 = 0.5.
    // The slots are at least 1.2 apart for items of size 0.8 and lie below the packed thing, so
    // packing all three causes no overlap.
    SuitcaseSet s;
    s.inner = {-2, -2.5f, 4, 3};
    s.rim = 0.25f;
    s.packed = {{"", "P", {1.2f, -0.2f, 0.8f}}};
    s.items = {{"A", "A", {-1.5f, 2, 0.8f}}, {"B", "B", {0, 2, 0.8f}}, {"C", "C", {1.5f, 2, 0.8f}}};
    s.slots = {{-1.2f, -1.8f}, {0, -1.8f}, {1.2f, -1.6f}};
    return s;
}

Vec3 at(Vec2 p) { return {p.x, p.y, 0}; }

class SuitcaseTest : public minigame_test::MiniGameTest {
protected:
    eng::GameObject& begin(const SuitcaseSet& s, std::uint64_t seed = 1) {
        // Seeded before anything is built, so that the choice of items depends on the seed alone.
        world().random().seed(seed);
        registerSuitcase(world());
        // The game is built from the member and not from the argument, which may be a temporary as
        // in begin(shipped()). Tests also read the slots from it afterwards.
        set = s;
        root = &buildSuitcase(world(), set);
        // The result has to be in place before activation, because from then on the controller can
        // run and end the session.
        root->getComponent<DragController>()->_result = sessionResult();
        root->setActive(true);
        frame();
        return *root;
    }
    DragItem& item(const std::string& name) { return *root->findChild(name)->getComponent<DragItem>(); }
    Vec2 where(const std::string& name) { return item(name).transform().position().xy(); }
    // Presses on the item's centre and slides it to `to`, a frame per 0.1; lifts unless `hold`.
    void drag(const std::string& name, Vec2 to, bool hold = false) {
        // Starts from where the item lies now, so an item can be dragged again after an earlier
        // drop.
        Vec2 from = where(name);
        press(at(from));
        frame();
        slide(at(from), at(to), 0.1f);
        // A few frames at the target let the overlaps be noticed before the finger lifts. With
        // hold the finger stays down, and the test goes on with release() or moveTo().
        frames(3);
        if (hold) return;
        release(at(to));
        frames(3);
    }
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        for (DragItem* i : root->getComponent<DragController>()->Items()) out.push_back(i->gameObject().name());
        return out;
    }
    SuitcaseSet set;
    eng::GameObject* root = nullptr;
};

class ShippedSuitcaseTest : public SuitcaseTest, public ::testing::WithParamInterface<int> {};

// The seeds show different items, but the recorded slots have to fit whichever three appear, in
// the order Items() gives them.
TEST_P(ShippedSuitcaseTest, ThreeDistinctItemsPackedInTheSlotsWin) {
    begin(shipped(), std::uint64_t(GetParam()));
    auto names = shown();
    ASSERT_EQ(names.size(), 3u);
    // A set drops duplicates, so a size of 3 means that no item was shown twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Checked before each drag, so a win after only one or two items fails here and not just
        // at the end.
        EXPECT_EQ(state(), StateGame::Playing) << "won before the last item was in";
        drag(names[i], set.slots[i]);
        EXPECT_TRUE(item(names[i]).InGreenZone()) << names[i];
        EXPECT_EQ(item(names[i]).Tint(), item(names[i]).OriginalColor()) << "its own colour once let go";
    }
    EXPECT_EQ(state(), StateGame::GameWin);
    EXPECT_EQ(hapticsOf(HapticPreset::LightImpact), 6) << "a press and a release each";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ShippedSuitcaseTest, ::testing::Values(1, 2, 3, 7, 42));

TEST_F(SuitcaseTest, TheSeedDecidesWhichItemsAreShown) {
    std::set<std::vector<std::string>> choices;
    for (std::uint64_t seed : {1, 2, 3, 4, 5}) {
        begin(shipped(), seed);
        choices.insert(shown());
        // begin() builds a new scene for each seed, so the old one is destroyed first and a frame
        // is run before the next is built.
        world().destroy(*root);
        frame();
    }
    // Two seeds may happen to agree, so the test only asks for more than one distinct result among
    // the five.
    EXPECT_GT(choices.size(), 1u);
}

TEST_F(SuitcaseTest, TheRimTurnsAPlacedItemRedUntilItIsBackInside) {
    begin(small());
    drag("A", set.slots[0]);
    ASSERT_TRUE(item("A").InGreenZone());
    // With size 0.8 the item reaches 0.4 to each side, so at x = -2.1 it crosses the inner edge at
    // -2.
    drag("A", {-2.1f, -1.8f}, true);  // on the left rim, still held
    EXPECT_FALSE(item("A").InGreenZone());
    EXPECT_EQ(item("A").Tint(), DragItem::kRed);
    release(at({-2.1f, -1.8f}));
    // Letting go on the rim must not count the item later either, so the wait is long before the
    // state is checked.
    seconds(10);
    EXPECT_FALSE(item("A").InGreenZone());
    EXPECT_EQ(state(), StateGame::Playing);

    drag("A", set.slots[0], true);
    EXPECT_TRUE(item("A").InGreenZone());
    EXPECT_EQ(item("A").Tint(), DragItem::kGreen) << "green while held inside";
}

TEST_F(SuitcaseTest, APackedThingOrAnotherItemTurnsItRedAndItDoesNotCount) {
    begin(small());
    // Only 0.1 below the centre of the packed thing, so they overlap although the spot is well
    // inside the bag.
    drag("A", {1.2f, -0.3f});  // inside, on the packed thing
    EXPECT_FALSE(item("A").InGreenZone());
    EXPECT_EQ(item("A").Tint(), DragItem::kRed);
    drag("A", set.slots[0]);  // off it: back to its colour, counted, with the log line
    EXPECT_TRUE(item("A").InGreenZone());
    EXPECT_TRUE(log().contains(DragItem::kBackToOriginalLog));

    drag("B", {-1.0f, 1.3f});  // outside the bag, lying on... nothing yet
    // 0.3 from B, less than the size of 0.8. Both lie above the rim, whose top is at 0.5 + 0.25 =
    // 0.75 while their lower edges are at 1.3 - 0.4 = 0.9, so only B can turn C red.
    drag("C", {-0.7f, 1.3f});  // outside, on B
    EXPECT_EQ(item("C").Tint(), DragItem::kRed);
    EXPECT_FALSE(item("C").InGreenZone());
}

TEST_F(SuitcaseTest, AnItemFlickedOutPastTheRimInOneStepStopsCounting) {
    begin(small());
    drag("A", set.slots[0], true);
    ASSERT_TRUE(item("A").InGreenZone());
    // No frame is spent on the rim, so the item cannot rely on touching it to stop counting. It
    // ends clear of everything and takes its own colour although it is still held: neither green
    // nor red.
    moveTo(at({-1.2f, 2.5f}));  // one jump over the rim, outside the bag
    frames(3);
    EXPECT_FALSE(item("A").InGreenZone());
    EXPECT_EQ(item("A").Tint(), item("A").OriginalColor());
}

TEST_F(SuitcaseTest, TheWinComesWhileTheLastItemIsStillHeld) {
    begin(small());
    drag("A", set.slots[0]);
    drag("B", set.slots[1]);
    // The finger is never lifted, so the win check must not wait for a release.
    drag("C", set.slots[2], true);
    EXPECT_TRUE(item("C").IsHeld());
    EXPECT_EQ(state(), StateGame::GameWin);
}

TEST_F(SuitcaseTest, FewerThanThreeCandidatesAreAllShownWithOneError) {
    SuitcaseSet s = small();
    // Leaves A and B. The win then needs only the items that are shown, so two drags are enough.
    s.items.pop_back();
    begin(s);
    EXPECT_EQ(shown().size(), 2u);
    EXPECT_EQ(log().texts(eng::LogLevel::Error).size(), 1u);
    drag("A", set.slots[0]);
    drag("B", set.slots[1]);
    EXPECT_EQ(state(), StateGame::GameWin);
}

TEST_F(SuitcaseTest, NothingToPackLogsOneErrorAndNeverWins) {
    SuitcaseSet s = small();
    s.items.clear();
    begin(s);
    // With no items, "all items are in" would be true at once. The wait shows that an empty list
    // is not taken for a win.
    seconds(10);
    EXPECT_EQ(log().texts(eng::LogLevel::Error).size(), 2u) << "the appear and the win check each say it once";
    EXPECT_EQ(state(), StateGame::Playing);
}

// The text is a std::string, unlike the other fields, because most cases are put together at run
// time from the helpers below.
struct BadSet {
    const char* name;
    std::string text;
    const char* message;  // expected part of the error
};

// Here the bag is given by its centre: 0 - 2 to 0 + 2 across and -1 - 1.5 to -1 + 1.5 upwards, the
// same inner box as in small(). The default slots are 1 apart, enough for items of size 0.8.
std::string withItems(const std::string& items, const std::string& slots = "[[-1,-2],[0,-2],[1,-2]]") {
    return R"({"suitcase": {"x": 0, "y": -1, "w": 4, "h": 3, "rim": 0.25}, "items": [)" + items +
           R"(], "slots": )" + slots + "}";
}
const std::string kItem = R"({"name": "A", "emoji": "A", "x": -1.5, "y": 2, "size": 0.8})";
// Must stay below kItem: globals in one file are initialised from top to bottom, and this one
// reads the other.
const std::string kThree = kItem + "," + R"({"name": "B", "emoji": "B", "x": 0, "y": 2, "size": 0.8},)" +
                           R"({"name": "C", "emoji": "C", "x": 1.5, "y": 2, "size": 0.8})";

class SuitcaseFileTest : public ::testing::TestWithParam<BadSet> {};

// Shows that three items with the default slots load, so a bad case that adds to them fails
// because of its own change.
TEST(SuitcaseFile, TheBaseOfTheBadFilesIsGood) {
    std::string error;
    EXPECT_TRUE(SuitcaseSet::Parse(withItems(kThree), "suitcase.json", error)) << error;
}

TEST_P(SuitcaseFileTest, IsRejectedWithOnePlacedMessage) {
    std::string error;
    EXPECT_FALSE(SuitcaseSet::Parse(GetParam().text, "suitcase.json", error));
    EXPECT_NE(error.find("suitcase.json: "), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// SlotOnTheRim puts an item of size 0.8 at x = -1.9, so it would reach -2.3, past the inner edge
// at -2. SlotsOnEachOther leaves 0.5 between two slots, too little for that size. Indices count
// from zero, so the added fourth item is items[3].
INSTANTIATE_TEST_SUITE_P(
    Bad, SuitcaseFileTest,
    ::testing::Values(BadSet{"NotJson", "{\"items\": [", "not valid JSON"},
                      BadSet{"TwoItems", withItems(kItem + "," + R"({"name":"B","emoji":"B","x":0,"y":2,"size":0.8})"),
                             "items: needs at least 3"},
                      BadSet{"UnknownKey", withItems(kThree + R"(,{"name":"D","emoji":"D","x":0,"y":3,"size":1,"color":1})"),
                             "color"},
                      BadSet{"InfiniteSize", withItems(R"({"name":"A","emoji":"A","x":0,"y":3,"size":1e400})"),
                             "not valid JSON"},
                      BadSet{"ItemInTheBag", withItems(kThree + R"(,{"name":"D","emoji":"D","x":0,"y":-1,"size":0.5})"),
                             "items[3] (D): must start clear"},
                      BadSet{"SlotOnTheRim", withItems(kThree, "[[-1.9,-2],[0,-2],[1,-2]]"), "slots[0]: the largest item"},
                      BadSet{"SlotsOnEachOther", withItems(kThree, "[[-1,-2],[-0.5,-2],[1,-2]]"), "slots[1]"},
                      BadSet{"TwoSlots", withItems(kThree, "[[-1,-2],[1,-2]]"), "slots: needs exactly 3"},
                      BadSet{"SlotNotAPoint", withItems(kThree, R"([[-1,-2],"x",[1,-2]])"), "slots[1]: must be [x, y]"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
