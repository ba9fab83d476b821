// The level catalogue: the kind names, the record classes, the level-number rules and the
// loader of content/levels.json.
#include <gtest/gtest.h>

#include <fstream>

#include "game/flow/LevelCatalogue.h"
#include "tests/game/flow/FlowFixture.h"

using namespace game;

namespace {

TEST(TypeLevelNames, EveryKindRoundTripsThroughItsName) {
    for (int v = 0; v < kTypeLevelCount; ++v) {
        auto kind = TypeLevel(v);
        auto back = typeLevelFromName(typeLevelName(kind));
        // ASSERT, because *back below would be undefined on an empty optional.
        ASSERT_TRUE(back.has_value()) << v;
        EXPECT_EQ(*back, kind);
        EXPECT_EQ(typeLevelFromValue(v), kind);
    }
    EXPECT_EQ(typeLevelName(TypeLevel::CorrectDirection), "CorrectDirection");
    EXPECT_EQ(int(TypeLevel::CorrectDirection), 21);
    EXPECT_FALSE(typeLevelFromName("Mazee"));
    // The kinds run from 0 to 21, so 22 is the first value with no kind. The loop above has
    // covered the valid ones.
    EXPECT_FALSE(typeLevelFromValue(22));
    // A value outside the list still gets a printable name with its number in it, so a message can
    // show a bad kind.
    EXPECT_EQ(typeLevelName(TypeLevel(40)), "TypeLevel(40)");
}

TEST(LevelRecords, SixClassesFixTheirKindAndTheOthersKeepTheDesignersKind) {
    LevelMemorizeInfo memorize;
    // A wrong kind is set on purpose: OnValidate must put Memorize back. LevelLockInfo below gets
    // the same wrong kind and must keep it, since that class leaves the choice to the designer.
    memorize.TypeLevel = TypeLevel::Maze;
    memorize.OnValidate();
    EXPECT_EQ(memorize.TypeLevel, TypeLevel::Memorize);
    LevelCleanMobile clean;
    clean.OnValidate();
    EXPECT_EQ(clean.TypeLevel, TypeLevel::CleanMobile);
    LevelLockInfo lock;
    lock.TypeLevel = TypeLevel::Maze;
    lock.OnValidate();
    EXPECT_EQ(lock.TypeLevel, TypeLevel::Maze);

    eng::AssetRegistry assets;
    for (int v = 0; v < kTypeLevelCount; ++v) EXPECT_EQ(levelRecordFor(assets, TypeLevel(v)).TypeLevel, TypeLevel(v));
    // Checks the class of the record, not just its kind: PullThePin must get its own record type,
    // because code that needs that type's fields would cast to it.
    EXPECT_NE(dynamic_cast<LevelPullThePinInfo*>(&levelRecordFor(assets, TypeLevel::PullThePin)), nullptr);
    // Compares addresses: asking twice in the same registry gives the same record, so a change
    // made through one reference is seen by all who asked for that kind.
    EXPECT_EQ(&levelRecordFor(assets, TypeLevel::Lock), &levelRecordFor(assets, TypeLevel::Lock));
}

class LevelConfigsTest : public flow_fakes::FlowTest {};

TEST_F(LevelConfigsTest, EvenLevelsAreChatOddLevelsWalkTheRotation) {
    struct Case {
        int level;
        int entry;  // -1: the chat record
    };
    // An odd level n takes entry (n - 1) / 2, wrapped at the 21 entries. Level 41 gives 20, the
    // last one; 43 gives 21, which wraps to 0; 45 gives 22, which wraps to 1. Even levels, 0 and
    // 44 among them, take the chat record.
    for (auto c : {Case{0, -1}, Case{1, 0}, Case{2, -1}, Case{3, 1}, Case{5, 2}, Case{41, 20}, Case{43, 0},
                   Case{44, -1}, Case{45, 1}}) {
        LevelInfoSO* expected = c.entry < 0 ? configs->_chatLevelInfoSO : configs->_miniGameLevelInfoSOs[std::size_t(c.entry)];
        EXPECT_EQ(configs->Get(c.level), expected) << "level " << c.level;
    }
    ASSERT_EQ(configs->_miniGameLevelInfoSOs.size(), 21u);
    EXPECT_EQ(configs->Get(0)->TypeLevel, TypeLevel::Messenger);
}

TEST_F(LevelConfigsTest, SpecialLevelsWalkTheirOwnList) {
    ASSERT_EQ(configs->_specialLevelInfoSOs.size(), 5u);
    // The index is wrapped by the length of the list: 7 with 5 entries gives 2, and 5 gives 0
    // again.
    EXPECT_EQ(configs->GetSpecial(7), configs->_specialLevelInfoSOs[2]);
    EXPECT_EQ(configs->GetSpecial(0), configs->_specialLevelInfoSOs[0]);
    EXPECT_EQ(configs->GetSpecial(5), configs->_specialLevelInfoSOs[0]);
}

TEST_F(LevelConfigsTest, AnEmptyCatalogueGivesNoRecordRatherThanACrash) {
    // The lists are emptied after SetUp has filled them. Wrapping an index by a length of 0 would
    // be a division by zero, so an empty list has to be answered with null first. Level 1 is used
    // because it is odd and so reads the rotation.
    configs->_miniGameLevelInfoSOs.clear();
    configs->_specialLevelInfoSOs.clear();
    EXPECT_EQ(configs->Get(1), nullptr);
    EXPECT_EQ(configs->GetSpecial(3), nullptr);
}

struct BadFile {
    const char* name;
    const char* text;
    std::string error;
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class LevelCatalogueErrors : public ::testing::TestWithParam<BadFile> {};

TEST_P(LevelCatalogueErrors, ABadFileIsRejectedWithOneClearMessage) {
    auto r = parseLevelCatalogueText(GetParam().text, "levels.json");
    // A failed parse gives no catalogue at all, not a partly filled one, so a caller can test the
    // optional and then report the error. The second argument supplies the file name that begins
    // each message.
    EXPECT_FALSE(r.catalogue.has_value());
    EXPECT_EQ(r.error, GetParam().error);
}

// Built from the same list the parser reports, so adding a kind needs no change to the expected
// texts. It is defined ahead of the cases below because they use it.
const std::string kKnown = "(known: " + knownTypeLevelNames() + ")";

// Each case has one fault, and its message names the place by key and zero-based index: "Mazee" is
// the fourth entry, hence rotation[3]. The texts are compared in full, so a new wording in the
// parser has to be repeated here.
INSTANTIATE_TEST_SUITE_P(
    Files, LevelCatalogueErrors,
    ::testing::Values(
        BadFile{"UnknownKind", R"({"chat":"Messenger","rotation":["Lock","Maze","PullThePin","Mazee"],"special":["Lock"]})",
                "levels.json: rotation[3]: unknown kind \"Mazee\" " + kKnown},
        BadFile{"EmptyRotation", R"({"chat":"Messenger","rotation":[],"special":["Lock"]})",
                "levels.json: rotation: the list is empty; it needs at least one level kind"},
        BadFile{"EmptySpecial", R"({"chat":"Messenger","rotation":["Lock"],"special":[]})",
                "levels.json: special: the list is empty; it needs at least one level kind"},
        BadFile{"MissingSpecial", R"({"chat":"Messenger","rotation":["Lock"]})",
                "levels.json: special: missing list of level kinds"},
        BadFile{"NumberForKind", R"({"chat":"Messenger","rotation":["Lock"],"special":[6]})",
                "levels.json: special[0]: expected a level kind name, got 6"},
        BadFile{"ChatNotMessenger", R"({"chat":"Lock","rotation":["Lock"],"special":["Lock"]})",
                "levels.json: chat: the chat record must be \"Messenger\", got \"Lock\""},
        BadFile{"UnknownChat", R"({"chat":"Chat","rotation":["Lock"],"special":["Lock"]})",
                "levels.json: chat: unknown kind \"Chat\" " + kKnown},
        BadFile{"NotAnObject", R"(["Lock"])",
                "levels.json: top level: must be a JSON object"},
        BadFile{"NotJson", R"({"chat": )",
                "levels.json: line 1, column 10: not valid JSON (syntax error while parsing value - unexpected end of "
                "input; expected '[', '{', or a literal)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelCatalogueFile, AMissingFileIsReportedByName) {
    // The message starts with the bare file name, as the parse errors do, and adds the full path
    // in brackets to show where the loader looked.
    auto r = loadLevelCatalogueFile("/nonexistent/levels.json");
    EXPECT_FALSE(r.catalogue);
    EXPECT_EQ(r.error, "levels.json: cannot be read (/nonexistent/levels.json)");
}

TEST(LevelCatalogueFile, TheShippedCatalogueLoadsInDesignerOrder) {
    // GAME_SOURCE_DIR has to be a string literal, since it is joined with the next one at compile
    // time. The test reads the real content file, so an edit to that file can make it fail.
    auto r = loadLevelCatalogueFile(GAME_SOURCE_DIR "/content/levels.json");
    // Stops here with the loader's own message on failure, because the lines below dereference the
    // catalogue.
    ASSERT_TRUE(r.catalogue) << r.error;
    EXPECT_EQ(r.catalogue->chat, TypeLevel::Messenger);
    EXPECT_EQ(r.catalogue->special.size(), 5u);
    // The rotation keeps the designers' order (the order of the kinds' values).
    for (std::size_t i = 1; i < r.catalogue->rotation.size(); ++i)
        EXPECT_LT(int(r.catalogue->rotation[i - 1]), int(r.catalogue->rotation[i]));
    // Chat already fills every even level, so it must not take a place among the odd ones as well.
    // The strictly rising order checked above also rules out a kind listed twice.
    for (auto k : r.catalogue->rotation) EXPECT_NE(k, TypeLevel::Messenger);
}

}  // namespace
