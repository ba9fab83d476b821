// The map and its two parallel lists: filled before storing, turned back into the map after
// loading, with the rules for duplicates and lists of unequal length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/save/IntIntDictionary.h"
#include "game/save/SerializedDictionary.h"

using game::IntIntDictionary;

namespace {

// Copies a map's entries out in enumeration order, so the comparisons check order as well as
// content. The tests fill one side by hand, either the map or its two lists, call the matching
// hook and inspect the other side. Storing rebuilds the lists from the map, and loading rebuilds
// the map from the lists.
std::vector<std::pair<int, int>> entries(const IntIntDictionary& d) { return {d.begin(), d.end()}; }

TEST(SerializedDictionaryTest, EnumeratesInInsertionOrderAndRemovalClosesTheGap) {
    IntIntDictionary d;
    d[0] = 3;
    d[6] = 1;
    d[1] = 1;
    d[6] += 1;  // an existing key keeps its place
    EXPECT_EQ(entries(d), (std::vector<std::pair<int, int>>{{0, 3}, {6, 2}, {1, 1}}));
    EXPECT_TRUE(d.Remove(0));
    EXPECT_FALSE(d.Remove(0));
    // A new key goes to the end, not into the place that key 0 left.
    d[4] = 9;
    EXPECT_EQ(entries(d), (std::vector<std::pair<int, int>>{{6, 2}, {1, 1}, {4, 9}}));
    int v = -1;
    EXPECT_TRUE(d.TryGetValue(4, v));
    EXPECT_EQ(v, 9);
    EXPECT_FALSE(d.TryGetValue(0, v));
    // Unlike assignment through the index operator, Add refuses an existing key and leaves its
    // value at 2.
    EXPECT_FALSE(d.Add(6, 100));
    EXPECT_EQ(d[6], 2);
}

TEST(SerializedDictionaryTest, BeforeStoreReplacesBothListsWithTheMapInOrder) {
    IntIntDictionary d;
    // The old lists differ in length, so appending to them or reusing their slots would show.
    d.keyData = {42, 43, 44};  // stale lists from an earlier store
    d.valueData = {7};
    d[5] = 50;
    d[2] = 20;
    d.OnBeforeSerialize();
    EXPECT_EQ(d.keyData, (std::vector<int>{5, 2}));
    EXPECT_EQ(d.valueData, (std::vector<int>{50, 20}));
}

struct AfterLoadCase {
    const char* name;
    std::vector<int> keys, values;
    std::vector<std::pair<int, int>> expected;
};

class SerializedDictionaryAfterLoad : public ::testing::TestWithParam<AfterLoadCase> {};

TEST_P(SerializedDictionaryAfterLoad, RebuildsTheMapFromTheLists) {
    const auto& c = GetParam();
    IntIntDictionary d;
    // Key 99 is in none of the cases, so finding it afterwards would mean the map was not cleared.
    d[99] = 99;  // whatever the map held before is dropped
    d.keyData = c.keys;
    d.valueData = c.values;
    d.OnAfterDeserialize();
    EXPECT_EQ(entries(d), c.expected);
    EXPECT_EQ(d.Count(), c.expected.size());
    EXPECT_FALSE(d.ContainsKey(99));
}

// Pairs are formed up to the end of the shorter list. With keys 1, 2, 1 and values 10, 20, 30, the
// last pair changes key 1 from 10 to 30 but leaves it ahead of key 2.
INSTANTIATE_TEST_SUITE_P(
    Rules, SerializedDictionaryAfterLoad,
    ::testing::Values(
        AfterLoadCase{"Paired", {1, 2, 3}, {10, 20, 30}, {{1, 10}, {2, 20}, {3, 30}}},
        AfterLoadCase{"LaterDuplicateOverwritesInPlace", {1, 2, 1}, {10, 20, 30}, {{1, 30}, {2, 20}}},
        AfterLoadCase{"SurplusKeysIgnored", {1, 2, 3}, {10}, {{1, 10}}},
        AfterLoadCase{"SurplusValuesIgnored", {1}, {10, 20, 30}, {{1, 10}}},
        AfterLoadCase{"NoValuesGivesEmptyMap", {1, 2}, {}, {}},
        AfterLoadCase{"BothEmpty", {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SerializedDictionaryTest, WorksForOtherKeyAndValueTypes) {
    enum class Sound { Click, Win };
    game::SerializedDictionary<Sound, std::string> d;
    d.keyData = {Sound::Win, Sound::Click, Sound::Win};
    d.valueData = {"a", "b", "c"};
    d.OnAfterDeserialize();
    std::string v;
    ASSERT_TRUE(d.TryGetValue(Sound::Win, v));
    EXPECT_EQ(v, "c");
    // Storing after a load drops the duplicate: three pairs went in, and two come out, with Win
    // still first and holding its later value "c".
    d.OnBeforeSerialize();
    EXPECT_EQ(d.keyData, (std::vector<Sound>{Sound::Win, Sound::Click}));
    EXPECT_EQ(d.valueData, (std::vector<std::string>{"c", "b"}));
}

}  // namespace
