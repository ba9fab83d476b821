// The lock pattern file: the shipped one loads, bad ones are rejected with one message
// naming the file, the place and the fault.
#include <gtest/gtest.h>

#include "game/minigames/lock/LockPatterns.h"

using game::LockPatterns;

namespace {

// The loader checks each pattern's rules, so a file that loads has passed them; the count of 8
// guards against a file that was cut short.
TEST(LockPatternsTest, ShippedPatternsLoadAndAreDrawable) {
    std::string error;
    auto p = LockPatterns::Load(GAME_SOURCE_DIR "/content/minigames/lock.json", error);
    ASSERT_TRUE(p) << error;
    EXPECT_GE(p->patterns.size(), 8u);
}

TEST(LockPatternsTest, BadFilesAreRejectedWithPlaceAndReason) {
    struct Case { const char* text; const char* message; };
    // Dots are numbered row by row, three to a row, so 0 -> 2 runs over 1 and 0 -> 8 over 4. In
    // "1308" the steps 1 -> 3 and 3 -> 0 are fine, and only the last one is reported.
    const Case cases[] = {
        {"{", "lock.json: line 1, column 2: not valid JSON (syntax error while parsing object key - unexpected end of input; expected string literal)"},
        {"{}", "lock.json: patterns: missing list of patterns"},
        {R"({"patterns": []})", "lock.json: patterns: must be a non-empty list of texts"},
        {R"({"patterns": ["012", 5]})", "lock.json: patterns[1]: must be a text of dot numbers (got 5)"},
        {R"({"patterns": ["0"]})", "lock.json: patterns[0]: \"0\": a pattern has 2 to 9 dots"},
        {R"({"patterns": ["019"]})", "lock.json: patterns[0]: \"019\": '9' is not a dot number (0 to 8)"},
        {R"({"patterns": ["0140"]})", "lock.json: patterns[0]: \"0140\": dot 0 is used twice"},
        {R"({"patterns": ["02"]})", "lock.json: patterns[0]: \"02\": the step 0 -> 2 passes over dot 1"},
        {R"({"patterns": ["1308"]})", "lock.json: patterns[0]: \"1308\": the step 0 -> 8 passes over dot 4"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(LockPatterns::Parse(c.text, "lock.json", error)) << c.text;
        // Compared whole: file, place and fault are all part of the contract.
        EXPECT_EQ(error, c.message);
    }
    std::string error;
    // 0 -> 7 and 7 -> 2 go one column across and two rows along, so no dot lies on the line; 2 ->
    // 5 are neighbours.
    EXPECT_TRUE(LockPatterns::Parse(R"({"patterns": ["0725"]})", "lock.json", error)) << "knight moves pass between dots";
}

TEST(LockPatternsTest, MissingFileNamesThePath) {
    std::string error;
    EXPECT_FALSE(LockPatterns::Load("/nonexistent/lock.json", error));
    // With no text to parse, the message has the path alone and no place inside the file.
    EXPECT_EQ(error, "/nonexistent/lock.json: cannot be read");
}

}  // namespace
