// The puzzles' designer files: a bad file is rejected with one message naming its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/puzzles/appplace/HomeScreenLayout.h"
#include "game/puzzles/cleanpicture/CleanPictureLayout.h"
#include "game/puzzles/deletespam/InboxLayout.h"
#include "game/puzzles/memorize/MemorizeLayout.h"
#include "tests/support/TestWorld.h"

using namespace game::puzzles;

namespace {

// Writes a broken layout text to disk, loads it through the content type it is meant for and
// compares the complete error with the expected one. Each table row carries its own loader, and
// loadError turns the typed Load of a content class into a plain function, so rows for different
// content types share one test body. The comparison is for equality, so an extra message or a
// different place fails the row.
struct BadFile {
    // Becomes part of the test's name, so it has to be unique in the table and use only characters
    // that GoogleTest accepts there.
    const char* name;
    std::string (*load)(const std::string& path);
    const char* text;
    const char* message;  // what the error ends with, after "<file>: "
};

template <class C>
std::string loadError(const std::string& path) {
    // The expectation does not stop the function, so the message is still returned and compared
    // even if a bad file was accepted.
    std::string e;
    EXPECT_FALSE(C::Load(path, e).has_value());
    return e;
}

class PuzzleLayoutsTest : public testing_world::TestWorld, public ::testing::WithParamInterface<BadFile> {};

TEST_P(PuzzleLayoutsTest, RejectsTheFileNamingThePlace) {
    std::string path = dataPath() + "/layout.json";
    // The stream is a temporary, destroyed at the end of this statement; that flushes and closes
    // the file before the loader opens it.
    std::ofstream(path) << GetParam().text;
    std::string error = GetParam().load(path);
    EXPECT_EQ(error, path + ": " + GetParam().message);
}

// Loading reports a single fault, so a row must get past the checks that run before the one it
// aims at. TooFewSpots lists three pictures, two of them empty, to satisfy the minimum of 3 and
// reach the spot count of the first. In SlotsTooClose the first two upper slots are 10 units
// apart, at x -300 and -290, below the required 96; its lower slots all share one point, but the
// upper ones are reported first.
INSTANTIATE_TEST_SUITE_P(
    Files, PuzzleLayoutsTest,
    ::testing::Values(
        BadFile{"NotJson", loadError<MemorizeLayout>, "{\"icons\": [",
                "line 1, column 12: not valid JSON (syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal)"},
        BadFile{"NumberBeyondDouble", loadError<MemorizeLayout>, "{\"iconSize\": 1e400}",
                "not valid JSON (number overflow parsing '1e400')"},
        BadFile{"UnknownKey", loadError<MemorizeLayout>, "{\"icon\": []}",
                "icon: unknown key (known: icons, iconSize, slotsUp, slotsDown)"},
        BadFile{"RepeatedIcon", loadError<MemorizeLayout>, "{\"icons\": [\"a\", \"b\", \"c\", \"a\"]}",
                "icons[3]: repeats an earlier picture"},
        BadFile{"ThreeUpperSlots", loadError<MemorizeLayout>,
                R"({"icons": ["a", "b", "c", "d"], "slotsUp": [{"x": 0, "y": 0}, {"x": 200, "y": 0}, {"x": 400, "y": 0}]})",
                "slotsUp: must hold 4 to 4 entries (got 3)"},
        BadFile{"SlotsTooClose", loadError<MemorizeLayout>,
                R"({"icons": ["a", "b", "c", "d"], "slotsUp": [{"x": -300, "y": 300}, {"x": -290, "y": 300},
                    {"x": 100, "y": 300}, {"x": 300, "y": 300}],
                    "slotsDown": [{"x": 0, "y": 0}, {"x": 0, "y": 0}, {"x": 0, "y": 0}, {"x": 0, "y": 0}]})",
                "slotsUp[1]: stands too close to slotsUp[0] (keep them 96 units apart)"},
        BadFile{"SpotOffTheCanvas", loadError<MemorizeLayout>,
                R"({"icons": ["a", "b", "c", "d"], "slotsUp": [{"x": 9000, "y": 0}]})",
                "slotsUp: must hold 4 to 4 entries (got 1)"},
        BadFile{"TooFewPictures", loadError<CleanPictureLayout>,
                R"({"pictures": [{"emoji": "x", "spots": []}]})", "pictures: must hold 3 to 64 entries (got 1)"},
        BadFile{"TooFewSpots", loadError<CleanPictureLayout>,
                R"({"pictureSize": 400, "pictures": [{"emoji": "x", "spots": [{"x": 0, "y": 0, "size": 50}]}, {}, {}]})",
                "pictures[0].spots: must hold 7 to 200 entries (got 1)"},
        BadFile{"MailWithoutSubject", loadError<InboxLayout>,
                R"({"work": [{"sender": "Boss", "icon": "x"}], "spam": []})", "work[0].subject: is missing"},
        BadFile{"FolderMissing", loadError<HomeScreenLayout>, R"({"icons": ["a", "b", "c"], "folders": []})",
                "folders: must hold 4 to 4 entries (got 0)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
