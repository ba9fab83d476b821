// The conversation files and the designers' graph check: each broken fixture reports its
// problem with its place; the shipped catalogue has none; a broken file is left out of
// the catalogue instead of opening a broken chat.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/Log.h"
#include "game/ContentCheck.h"
#include "game/chat/ConversationCatalogue.h"
#include "game/chat/ConversationCheck.h"
#include "game/chat/ConversationFile.h"

namespace {

namespace fs = std::filesystem;

// A complete set of properties that passes the check, used by chat() unless a case passes its own.
// Both avatar indices lie inside the list of 16 that the tests assume.
const std::string kProps = R"("ExposedProperties": [{"PropertyName": "Name", "PropertyValue": "Mom"},
    {"PropertyName": "yourPhoto", "PropertyValue": "1"}, {"PropertyName": "otherPhoto", "PropertyValue": "2"},
    {"PropertyName": "Objective", "PropertyValue": "Win"}])";

// The pieces are joined without JSON escaping, so a quote or backslash in an argument would break
// the fixture's syntax rather than test the graph.
std::string link(const char* from, const char* label, const char* to) {
    return std::string(R"({"BaseNodeGUID": ")") + from + R"(", "PortName": ")" + label + R"(", "TargetNodeGUID": ")" + to + "\"}";
}
std::string node(const char* id, const char* text) {
    return std::string(R"({"NodeGUID": ")") + id + R"(", "DialogueText": ")" + text + "\"}";
}
// The order of links and nodes in the arguments is the order in the file, and the indices in the
// expected messages count from it.
std::string chat(const std::string& links, const std::string& nodes, const std::string& props = kProps) {
    return "{" + props + R"(, "NodeLinks": [)" + links + R"(], "DialogueNodeData": [)" + nodes + "]}";
}

// The start link leaves "entry", an id that no node in these fixtures has. Being first, it takes
// NodeLinks[0], so a case's own links begin at index 1.
const std::string kStart = link("entry", "", "a");
// The smallest conversation here with both endings, and the one expected to yield no issue at all.
// It is built during static initialisation from kProps and kStart, so those two have to stay above
// it.
const std::string kGood = chat(kStart + "," + link("a", "Win it", "w") + "," + link("a", "Lose it", "l"),
                               node("a", "Hi") + "," + node("w", "Yes (Win)") + "," + node("l", "No (Lost)"));

// The error flag is the severity expected from the graph check: true for an error, false for a
// warning. The malformed-file test shares this struct but doesn't read the flag.
struct Case {
    std::string name, text, expected;
    bool error = true;
};

TEST(ConversationCheckTest, EachProblemIsReportedWithItsPlace) {
    const std::string win = node("w", "Yes (Win)");
    // Each fixture parses and then fails in the graph. In "too many replies" the start link is
    // index 0 and the replies are 1 to 4, so the message points at the fourth reply, NodeLinks[4].
    // In "bracketed text" the marker "(there)" is 7 characters, and cutting 7 from the 14 of "Hi
    // (there) you" leaves "Hi (the".
    const Case cases[] = {
        {"no start link", chat("", node("a", "Hi")), "c.json: NodeLinks: no start link"},
        {"missing target", chat(kStart + "," + link("a", "x", "ghost") + "," + link("a", "y", "w"), node("a", "Hi") + "," + win),
         "c.json: NodeLinks[1].TargetNodeGUID: no node \"ghost\""},
        {"dead end", chat(kStart + "," + link("a", "x", "d") + "," + link("a", "y", "w"), node("a", "Hi") + "," + node("d", "Hmm") + "," + win),
         "c.json: DialogueNodeData[1]: \"d\" is a dead end"},
        {"no win", chat(kStart + "," + link("a", "x", "l"), node("a", "Hi") + "," + node("l", "No (Lost)")),
         "c.json: NodeLinks: no path from the start leads to a \"(Win)\" line"},
        {"missing property", chat(kStart + "," + link("a", "x", "w"), node("a", "Hi") + "," + win,
                                  R"("ExposedProperties": [{"PropertyName": "Name", "PropertyValue": "Mom"}])"),
         "c.json: ExposedProperties: no property \"yourPhoto\""},
        {"avatar not a number", chat(kStart + "," + link("a", "x", "w"), node("a", "Hi") + "," + win,
             R"("ExposedProperties": [{"PropertyName": "Name", "PropertyValue": "M"}, {"PropertyName": "yourPhoto", "PropertyValue": "one"},
                {"PropertyName": "otherPhoto", "PropertyValue": "2"}, {"PropertyName": "Objective", "PropertyValue": "o"}])"),
         "c.json: ExposedProperties.yourPhoto: the avatar index must be a whole number"},
        {"avatar out of the list", chat(kStart + "," + link("a", "x", "w"), node("a", "Hi") + "," + win,
             R"("ExposedProperties": [{"PropertyName": "Name", "PropertyValue": "M"}, {"PropertyName": "yourPhoto", "PropertyValue": "1"},
                {"PropertyName": "otherPhoto", "PropertyValue": "16"}, {"PropertyName": "Objective", "PropertyValue": "o"}])"),
         "c.json: ExposedProperties.otherPhoto: avatar 16 is not in the avatar list (0 to 15)"},
        {"duplicate id", chat(kStart + "," + link("a", "x", "w"), node("a", "Hi") + "," + win + "," + node("a", "Twin")),
         "c.json: DialogueNodeData[2].NodeGUID: \"a\" is used twice", false},
        {"too many replies", chat(kStart + "," + link("a", "1", "w") + "," + link("a", "2", "w") + "," + link("a", "3", "w") + "," + link("a", "4", "w"),
                                  node("a", "Hi") + "," + win),
         "c.json: NodeLinks[4]: node \"a\" has more than 3 replies", false},
        {"bracketed text", chat(kStart + "," + link("a", "x", "w"), node("a", "Hi (there) you") + "," + win),
         "c.json: DialogueNodeData[0].DialogueText: bracketed text is cut from the end of the line: it shows \"Hi (the\"", false},
    };
    for (const auto& c : cases) {
        std::string error;
        auto conv = game::parseConversation(c.text, "c.json", error);
        // A parse failure ends the test here, since the graph check below dereferences the result.
        ASSERT_TRUE(conv) << c.name << ": " << error;
        bool found = false;
        std::string all;
        // 16 is the number of avatars, which makes 15 the last valid index, and 3 is the number of
        // replies allowed on a node.
        for (const auto& issue : game::checkConversation(*conv, 16, 3)) {
            all += (issue.error ? "error: " : "warning: ") + issue.message + "\n";
            // One issue has to match in both text and severity. The text is compared as a prefix,
            // so wording after it is free, and further issues are tolerated: the "missing
            // property" fixture lacks more than the one property it names.
            found |= issue.message.rfind(c.expected, 0) == 0 && issue.error == c.error;
        }
        EXPECT_TRUE(found) << c.name << "\nwanted: " << c.expected << "\ngot:\n" << all;
    }
}

TEST(ConversationCheckTest, ALoopWithNoWayOutIsAnErrorButALoopWithAnExitIsNot) {
    // a <-> b forever once the player is in b; a also offers the win.
    std::string trapped = chat(kStart + "," + link("a", "x", "b") + "," + link("b", "y", "c") + "," + link("c", "z", "b") + "," +
                                   link("a", "win", "w"),
                               node("a", "Hi") + "," + node("b", "B") + "," + node("c", "C") + "," + node("w", "Yes (Win)"));
    std::string error;
    auto conv = game::parseConversation(trapped, "c.json", error);
    ASSERT_TRUE(conv) << error;
    std::vector<std::string> errors;
    // Warnings are left out, so the count below depends on errors alone.
    for (const auto& i : game::checkConversation(*conv, 16, 3))
        if (i.error) errors.push_back(i.message);
    // One error for "b" and one for "c", which only lead to each other. "a" can enter the loop but
    // also reaches the win, so it isn't reported. The count is asserted first because the next
    // check indexes the list.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "c.json: DialogueNodeData[1]: \"b\" is in a loop with no way out to a winning or losing line");
    auto good = game::parseConversation(kGood, "c.json", error);
    ASSERT_TRUE(good) << error;
    // Stricter than the check above: neither an error nor a warning may be reported.
    EXPECT_TRUE(game::checkConversation(*good, 16, 3).empty());
}

TEST(ConversationCheckTest, MalformedFilesAreRejectedWithOneMessage) {
    // These fail in the parser, before any graph check. A lone "{" fails at column 2, just past
    // the only character. 1e400 overflows a double, and its message carries no line or column.
    // 1e300 does fit a double, though not a float, and is refused by the range check on the
    // coordinate.
    const Case cases[] = {
        {"not JSON", "{", "c.json: line 1, column 2: not valid JSON"},
        {"huge number", R"({"NodeLinks": [1e400]})", "c.json: not valid JSON"},
        {"unknown key", R"({"NodeLinks": [], "DialogueNodeData": [], "ExposedProperties": [], "Extra": 1})", "c.json: Extra: unknown key"},
        {"missing list", R"({"NodeLinks": [], "DialogueNodeData": []})", "c.json: ExposedProperties: is missing"},
        {"link not an object", R"({"NodeLinks": [3], "DialogueNodeData": [], "ExposedProperties": []})",
         "c.json: NodeLinks[0]: must be a JSON object (got 3)"},
        {"text not a text", R"({"NodeLinks": [], "DialogueNodeData": [{"NodeGUID": "a", "DialogueText": 5}], "ExposedProperties": []})",
         "c.json: DialogueNodeData[0].DialogueText: must be a text"},
        {"position not finite", R"({"NodeLinks": [], "DialogueNodeData": [{"NodeGUID": "a", "DialogueText": "", "Position": {"x": 1e300}}],
           "ExposedProperties": []})", "c.json: DialogueNodeData[0].Position.x: must be between"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(game::parseConversation(c.text, "c.json", error)) << c.name;
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << c.name << "\ngot: " << error;
    }
}

TEST(ConversationCheckTest, TheShippedCatalogueHasNoErrorsAndTheDotGraphColoursEndings) {
    game::ContentReport report = game::checkContent(GAME_SOURCE_DIR "/content");
    // The streamed front() is evaluated only when the expectation fails, which is when the list
    // has an element.
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
    // A lower bound, so new content doesn't break the test, while a folder where nothing was found
    // can't pass merely for having no errors.
    EXPECT_GE(report.checked.size(), 12u + 2u);
    std::string error;
    auto good = game::parseConversation(kGood, "c.json", error);
    std::ostringstream dot;
    game::writeDot(*good, dot);
    // The match covers the exact attribute order and spacing. The label keeps the raw text with
    // its marker, unlike the line shown in the chat.
    EXPECT_NE(dot.str().find("\"w\" [label=\"Yes (Win)\", fillcolor=palegreen]"), std::string::npos) << dot.str();
    EXPECT_NE(dot.str().find("\"l\" [label=\"No (Lost)\", fillcolor=lightcoral]"), std::string::npos);
    EXPECT_NE(dot.str().find("\"a\" -> \"w\" [label=\"Win it\"]"), std::string::npos);
}

// Gives each test a content folder of its own on disk, with the real character list beside an
// empty conversations folder that the test fills.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart. An id can be reused,
        // so whatever an earlier run left there is removed before the folder is made.
        folder = fs::temp_directory_path() / ("chat-catalogue-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "conversations");
        fs::copy_file(GAME_SOURCE_DIR "/content/characters.json", folder / "characters.json");
    }
    void TearDown() override { fs::remove_all(folder); }
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before Load reads it. Writing the same name again replaces the old content.
    void write(const std::string& name, const std::string& text) { std::ofstream(folder / "conversations" / name) << text; }
    std::string index() const { return (folder / "conversations/index.json").string(); }
    fs::path folder;
};

TEST_F(CatalogueTest, ABrokenConversationIsLeftOutAndAnEmptyCatalogueIsAnError) {
    // Has to exist before Load runs, because the errors counted below are logged during it.
    eng::LogCapture log;
    write("index.json", R"({"conversations": ["good.json", "broken.json", "nostart.json"]})");
    write("good.json", kGood);
    write("broken.json", "{");
    // This file is valid JSON and parses; it is left out because of the graph check, whereas
    // broken.json is left out by the parser.
    write("nostart.json", chat("", node("a", "Hi")));
    std::string error;
    auto c = game::ConversationCatalogue::Load(index(), error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->conversations.size(), 1u);
    ASSERT_EQ(c->skipped.size(), 2u);
    // The skipped list follows the order of the index, and each entry holds the reason along with
    // the file name.
    EXPECT_NE(c->skipped[0].find("broken.json: line 1, column 2: not valid JSON"), std::string::npos);
    EXPECT_NE(c->skipped[1].find("nostart.json: NodeLinks: no start link"), std::string::npos);
    EXPECT_EQ(log.texts(eng::LogLevel::Error).size(), 2u);

    write("index.json", R"({"conversations": ["broken.json"]})");
    // Skipping is tolerated only while something is left to play: with its single entry broken,
    // the whole load fails.
    EXPECT_FALSE(game::ConversationCatalogue::Load(index(), error));
    EXPECT_NE(error.find("index.json: conversations: no conversation can be played"), std::string::npos);
    // An empty list, a path leading out of the conversations folder and a name without the .json
    // ending. The fixture does contain characters.json at that path, so its refusal isn't due to a
    // missing file.
    for (const char* bad : {R"({"conversations": []})", R"({"conversations": ["../characters.json"]})",
                            R"({"conversations": ["notes.txt"]})"}) {
        write("index.json", bad);
        // Without this, the message from the previous load could satisfy the search below.
        error.clear();
        EXPECT_FALSE(game::ConversationCatalogue::Load(index(), error)) << bad;
        EXPECT_NE(error.find("index.json: conversations"), std::string::npos) << error;
    }
}

}  // namespace
