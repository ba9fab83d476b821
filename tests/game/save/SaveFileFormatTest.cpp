// The text of the save file: the exact bytes written, the members read back, and the texts
// that are no save at all.
#include <gtest/gtest.h>

#include <string>

#include "game/save/SaveFileFormat.h"

using game::ReadSaveText;
using game::SaveData;
using game::WriteSaveText;

namespace {

// Checks the writer and the reader of the save text against each other and against literal
// strings. The writer is held to exact bytes, including member order and members that still have
// their default. A read yields a record or a problem text, so the tests assert the record before
// they dereference it. The last part feeds a table of unusable texts to the reader and compares
// the start of each problem, which leaves room for parser detail after it.
SaveData example() {
    SaveData d;
    d.Level = 5;
    d.LevelSpecial = 1;
    d.Coin = 40;
    d.IsMusic = false;
    d.LevelByGameTypes[0] = 3;
    // Kind 6 goes in before kind 1, so a map that sorted its keys would write 0, 1, 6 and fail the
    // comparison.
    d.LevelByGameTypes[6] = 1;
    d.LevelByGameTypes[1] = 1;
    return d;
}

TEST(SaveFileFormatTest, WritesCompactJsonWithMembersInRecordOrder) {
    EXPECT_EQ(WriteSaveText(example()),
              R"({"Level":5,"LevelSpecial":1,"Coin":40,"NamePlayer":"","IsHapic":true,"IsSound":true,)"
              R"("IsMusic":false,"IsMasterSound":true,"LevelByGameTypes":{"0":3,"6":1,"1":1}})");
    // A default record still writes its members in full, with an empty name and an empty object
    // for the counters.
    EXPECT_EQ(WriteSaveText(SaveData{}),
              R"({"Level":0,"LevelSpecial":0,"Coin":0,"NamePlayer":"","IsHapic":true,"IsSound":true,)"
              R"("IsMusic":true,"IsMasterSound":true,"LevelByGameTypes":{}})");
}

TEST(SaveFileFormatTest, WritesWideCoinsNegativeKindsAndUtf8NamesAsIs) {
    SaveData d;
    // The nearest double is 9007199254740992, so a detour through one would change the last digit.
    d.Coin = 9007199254740993;  // above 2^53: must not pass through a double
    d.NamePlayer = "Zoë \"Z\"";
    // Kinds may be negative, unlike counts, which the reject table below refuses under zero. The
    // count here is the largest 32-bit value.
    d.LevelByGameTypes[-1] = 2147483647;
    EXPECT_EQ(WriteSaveText(d),
              R"({"Level":0,"LevelSpecial":0,"Coin":9007199254740993,"NamePlayer":"Zoë \"Z\"","IsHapic":true,)"
              R"("IsSound":true,"IsMusic":true,"IsMasterSound":true,"LevelByGameTypes":{"-1":2147483647}})");
    auto back = ReadSaveText(WriteSaveText(d));
    ASSERT_TRUE(back.record);
    EXPECT_EQ(*back.record, d);
}

TEST(SaveFileFormatTest, BrokenUtf8InTheNameIsReplacedNotRefused) {
    SaveData d;
    // The byte 0xFF cannot occur in UTF-8, so this name cannot be written unchanged.
    d.NamePlayer = "a\xff";
    auto text = WriteSaveText(d);
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character. The round trip is therefore
    // not exact for such a name: the reader gives back the replacement, not the original byte.
    EXPECT_NE(text.find("\"NamePlayer\":\"a\xEF\xBF\xBD\""), std::string::npos) << text;
    auto back = ReadSaveText(text);
    ASSERT_TRUE(back.record);
    EXPECT_EQ(back.record->NamePlayer, "a\xEF\xBF\xBD");
}

TEST(SaveFileFormatTest, ReadsMembersInAnyOrderIgnoresUnknownAndKeepsDefaultsForMissingOptionalOnes) {
    auto read = ReadSaveText(R"({"IsSound":false,"Extra":[1,2],"Coin":12,"Level":3, "LevelByGameTypes":{"6":1,"0":2}})");
    ASSERT_TRUE(read.record) << read.problem;
    SaveData expected;
    expected.Level = 3;
    expected.Coin = 12;
    expected.IsSound = false;
    expected.LevelByGameTypes[6] = 1;  // the file's order is the map's order
    expected.LevelByGameTypes[0] = 2;
    EXPECT_EQ(*read.record, expected);

    // Level and Coin are the two members a save must have; leaving out either is a rejection in
    // the table below. The others fall back to the values of a default record.
    auto smallest = ReadSaveText(R"({"Level":0,"Coin":0})");
    ASSERT_TRUE(smallest.record) << smallest.problem;
    EXPECT_EQ(*smallest.record, SaveData{});
}

struct BadText {
    const char* name;
    std::string text;
    std::string problem;  // expected start of the problem
};

class SaveFileFormatRejects : public ::testing::TestWithParam<BadText> {};

TEST_P(SaveFileFormatRejects, TextThatIsNoSave) {
    auto read = ReadSaveText(GetParam().text);
    EXPECT_FALSE(read.record);
    // When the problem is shorter than the expected start, substr returns it whole and the
    // comparison fails as it should. The message is cut at 300 characters to keep a failure
    // readable.
    EXPECT_EQ(read.problem.substr(0, GetParam().problem.size()), GetParam().problem) << read.problem.substr(0, 300);
    // Matters for the cases with huge input, such as the 5000-digit kind, whose name must be
    // shortened before it is quoted.
    EXPECT_LT(read.problem.size(), 200u) << "one short line, never the input whole";
}

// Several cases sit one step past a limit: 2147483648 is 2^31 and 9223372036854775808 is 2^63. The
// type check precedes the range check, so Level 2147483647 fits 32 bits and is refused for
// exceeding 1000000. A bad member is reported ahead of a missing one: {"Coin":9223372036854775808}
// complains about Coin, although Level is absent. The truncated text has 15 characters, so its end
// is reported at column 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFileFormatRejects,
    ::testing::Values(
        BadText{"Empty", "", "is empty"},
        BadText{"Truncated", R"({"Level":5,"Coi)", "is not valid JSON: parse error at line 1, column 16"},
        BadText{"TrailingGarbage", R"({"Level":5}x)", "is not valid JSON: "},
        BadText{"Array", "[1,2]", "is not a JSON object"},
        BadText{"Null", "null", "is not a JSON object"},
        BadText{"LevelString", R"({"Level":"5"})", R"(has a bad member "Level": expected a 32-bit whole number)"},
        BadText{"LevelFraction", R"({"Level":5.5})", R"(has a bad member "Level": expected a 32-bit whole number)"},
        BadText{"LevelTooBig", R"({"Level":2147483648})", R"(has a bad member "Level": expected a 32-bit whole number)"},
        BadText{"CoinTooBig", R"({"Coin":9223372036854775808})", R"(has a bad member "Coin": expected a 64-bit whole number)"},
        BadText{"SwitchNumber", R"({"IsHapic":1})", R"(has a bad member "IsHapic": expected true or false)"},
        BadText{"NameNull", R"({"NamePlayer":null})", R"(has a bad member "NamePlayer": expected a string)"},
        BadText{"CountersArray", R"({"LevelByGameTypes":[1]})", R"(has a bad member "LevelByGameTypes": expected an object)"},
        BadText{"KindNotNumber", R"({"LevelByGameTypes":{"x":1}})", R"(has a bad member "LevelByGameTypes": kind "x" is not a whole number)"},
        BadText{"KindWithSpace", R"({"LevelByGameTypes":{"1 ":1}})", R"(has a bad member "LevelByGameTypes": kind "1 " is not)"},
        BadText{"CountNotNumber", R"({"LevelByGameTypes":{"1":true}})", R"(has a bad member "LevelByGameTypes": count of kind 1 is not)"},
        // Hostile or damaged files: each is no save, so the backup is used.
        BadText{"NumberBeyondADouble", R"({"Level":7,"Coin":1e400})", "is not valid JSON: number overflow parsing '1e400'"},
        BadText{"NegativeLevel", R"({"Level":-1,"Coin":0})", R"(has a bad member "Level": must be between 0 and 1000000)"},
        BadText{"LevelNearTheLimit", R"({"Level":2147483647,"Coin":0})", R"(has a bad member "Level": must be between 0 and 1000000)"},
        BadText{"NegativeSpecial", R"({"Level":1,"LevelSpecial":-5,"Coin":0})", R"(has a bad member "LevelSpecial": must be)"},
        BadText{"NegativeCoin", R"({"Level":1,"Coin":-1})", R"(has a bad member "Coin": must be between 0 and 9223372036854775807)"},
        BadText{"NegativeCount", R"({"Level":1,"Coin":0,"LevelByGameTypes":{"3":-2}})", R"(has a bad member "LevelByGameTypes": count of kind 3 is not a 32-bit whole number of 0 or more)"},
        BadText{"NoFields", "{}", R"(lacks the member "Level")"},
        BadText{"OtherFile", R"({"patterns":["012"]})", R"(lacks the member "Level")"},
        BadText{"ByteOrderMarkThenNoFields", "\xEF\xBB\xBF{}", R"(lacks the member "Level")"},
        BadText{"NoCoin", R"({"Level":3})", R"(lacks the member "Coin")"},
        BadText{"DeepUnderAKnownKey", R"({"Level":1,"Coin":0,"NamePlayer":)" + std::string(50000, '[') + std::string(50000, ']') + "}",
                "is nested deeper than 16 levels"},
        BadText{"LargerThanAMegabyte", R"({"Level":1,"Coin":0,"NamePlayer":")" + std::string(2u << 20, 'x') + "\"}", "is larger than 1 MB"},
        BadText{"LongKindName", R"({"Level":1,"Coin":0,"LevelByGameTypes":{")" + std::string(5000, '7') + "x\":1}}",
                R"(has a bad member "LevelByGameTypes": kind "777777777777..." is not a whole number)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
