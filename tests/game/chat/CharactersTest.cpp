// The avatar and character catalogues, their file, and the small random helpers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Random.h"
#include "game/chat/AvatarConfig.h"
#include "game/chat/CharacterCatalogue.h"
#include "game/chat/CharacterConfig.h"
#include "game/chat/UtilGame.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TestWorld.h"

using game::CharacterCatalogue;

namespace {

// Five avatars but three characters, so one index can be valid in one list and past the end of the
// other. Three is also the fewest characters the parser accepts.
const char* kThree = R"({"avatars": ["🙂", "😎", "👩", "👨", "👵"],
  "characters": [{"emoji": "🧛", "name": "Dracula", "wrongName": "Frankenstein"},
                 {"emoji": "🧞", "name": "Genie", "wrongName": "Wizard"},
                 {"emoji": "🤖", "name": "Robot", "wrongName": "Alien"}]})";

// Installs the small catalogue in a fresh world for each test. The two configs are fetched after
// the install, which is what fills them.
class CharactersTest : public testing_world::TestWorld {
protected:
    void SetUp() override {
        makeScene();
        std::string error;
        auto c = CharacterCatalogue::Parse(kThree, "characters.json", error);
        ASSERT_TRUE(c) << error;
        game::installCharacters(world(), *c);
        avatars = game::AvatarConfig::I();
        characters = game::CharacterConfig::I();
        ASSERT_TRUE(avatars && characters);
    }
    game::AvatarConfig* avatars = nullptr;
    game::CharacterConfig* characters = nullptr;
};

TEST_F(CharactersTest, AnIndexPastTheEndFallsBackToTheFirstEntry) {
    struct Case {
        int id, expected;
    };
    // Index 4 is the last avatar but lies past the three characters, so it gives avatar 4 and
    // character 0. A negative index falls back to the first entry just like one that is too large.
    for (Case c : {Case{0, 0}, Case{4, 4}, Case{5, 0}, Case{99, 0}, Case{-1, 0}}) {
        EXPECT_EQ(avatars->GetAvatar(c.id), avatars->_allAvatars[std::size_t(c.expected)]) << c.id;
        EXPECT_EQ(characters->Get(c.id).ID, c.id >= 0 && c.id < 3 ? c.id : 0) << c.id;
    }
    EXPECT_EQ(characters->Get(2).Name, "Robot");
    EXPECT_EQ(characters->Get(2).WrongName, "Alien");
}

TEST_F(CharactersTest, InstallingAgainRefillsTheSameConfigs) {
    std::string error;
    auto bigger = CharacterCatalogue::Load(GAME_SOURCE_DIR "/content/characters.json", error);
    ASSERT_TRUE(bigger) << error;
    game::installCharacters(world(), *bigger);
    // The same object is refilled, so pointers taken before a second install stay usable; only the
    // contents and list sizes change.
    EXPECT_EQ(game::CharacterConfig::I(), characters);
    EXPECT_EQ(characters->_characterInfos.size(), bigger->characters.size());
    EXPECT_EQ(avatars->_allAvatars.size(), bigger->avatars.size());
}

TEST_F(CharactersTest, GetRandomGivesDistinctRecordsInVaryingOrder) {
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 40; ++round) {
        std::vector<int> ids;
        for (const auto& c : characters->GetRandom(3)) ids.push_back(c.ID);
        // Turning the ids into a set drops duplicates, so equality with all three ids proves that
        // none was repeated. The vector keeps the drawn order for the count of distinct orders
        // below.
        ASSERT_EQ(std::set<int>(ids.begin(), ids.end()), (std::set<int>{0, 1, 2}));
        orders.insert(ids);
        auto two = characters->GetRandom(2);
        ASSERT_EQ(two.size(), 2u);
        EXPECT_NE(two[0].ID, two[1].ID);
    }
    EXPECT_GT(orders.size(), 3u);  // six orders exist; forty draws see most of them
    EXPECT_TRUE(characters->GetRandom(0).empty());
}

TEST_F(CharactersTest, AskingForMoreCharactersThanThereAreGivesEachOnceAndLogs) {
    // The request is cut down to the three records that exist, with no repeats to fill the gap,
    // and the shortfall is logged.
    auto all = characters->GetRandom(5);
    EXPECT_EQ(all.size(), 3u);
    EXPECT_TRUE(log().contains("CharacterConfig.GetRandom: 5 characters asked, the catalogue has 3"));
}

// Splits a generated name into its consonant-vowel pairs; unambiguous because no vowel
// starts a consonant entry and no consonant starts a vowel entry.
std::vector<std::string> pairsOf(std::string name) {
    // Two-letter entries must stay ahead of their first letters, as the first match wins. With "s"
    // before "sh", the name "shae" would lose its "s" and leave "hae", where no vowel fits.
    static const std::vector<std::string> consonants = {"sh", "zh", "b", "c", "d", "f", "g", "h", "j", "k", "l",
                                                        "m", "n", "p", "q", "r", "s", "t", "v", "w", "x"};
    static const std::vector<std::string> vowels = {"ae", "a", "e", "i", "o", "u", "y"};
    auto take = [&](const std::vector<std::string>& table) -> std::string {
        for (const auto& e : table)
            if (name.compare(0, e.size(), e) == 0) {
                // Each match is cut off the front of the function's own copy of the name, so the
                // next search starts at the following letter and the loop ends when nothing is
                // left.
                name.erase(0, e.size());
                return e;
            }
        return {};
    };
    std::vector<std::string> pairs;
    while (!name.empty()) {
        // The declarations run left to right, so the consonant is always taken before the vowel.
        std::string c = take(consonants), v = take(vowels);
        if (c.empty() || v.empty()) return {};  // not built of the tables
        pairs.push_back(c + v);
    }
    return pairs;
}

TEST(UtilGameTest, GenerateNameMakesTwoLettersPerPairWithACapitalFirstConsonant) {
    struct Case {
        int len, pairs;
    };
    eng::Random random(7);
    std::set<std::string> firsts;
    // The length counts letters at two to a pair, rounded up, so 5 gives 3 pairs. It is not the
    // exact size of the name, as entries may have two letters. Length 0 still gives one pair.
    for (Case c : {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{4, 2}, Case{5, 3}, Case{6, 3}, Case{0, 1}})
        for (int round = 0; round < 50; ++round) {
            std::string name = game::UtilGame::GenerateName(c.len, random);
            // A capital in second place means that the name starts with a two-letter consonant
            // such as "SH", because vowels are expected in lower case. All letters after these
            // capitals are then checked to be small.
            std::size_t capitals = name.size() > 1 && std::isupper(static_cast<unsigned char>(name[1])) ? 2 : 1;
            ASSERT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
            firsts.insert(name.substr(0, capitals));
            std::string lower = name;
            for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
            auto pairs = pairsOf(lower);
            ASSERT_EQ(int(pairs.size()), c.pairs) << name << " for " << c.len;
            for (std::size_t i = capitals; i < name.size(); ++i)
                ASSERT_FALSE(std::isupper(static_cast<unsigned char>(name[i]))) << name;
            // Three pairs of two to four letters each give between 6 and 12 characters.
            if (c.len == 5) {
                EXPECT_GE(name.size(), 6u);
                EXPECT_LE(name.size(), 12u);
            }
        }
    // With 350 names drawn, at least one is expected to begin with a two-letter consonant. The
    // fixed seed keeps the outcome the same from run to run.
    EXPECT_TRUE(firsts.count("SH") || firsts.count("ZH"));  // two-letter entries come out whole in capitals
}

TEST(UtilGameTest, PercentageRollsAtTheEnds) {
    eng::Random random(3);
    int half = 0;
    for (int i = 0; i < 400; ++i) {
        ASSERT_FALSE(game::UtilGame::GetRandom(0, random));
        ASSERT_TRUE(game::UtilGame::GetRandom(100, random));
        // Each true adds one, so about 200 of the 400 rolls should count. The bounds leave 80 on
        // either side, far more than chance would use up, and still catch a roll that leans
        // heavily one way.
        half += game::UtilGame::GetRandom(50, random);
    }
    EXPECT_GT(half, 120);
    EXPECT_LT(half, 280);
}

class TouchOverUiTest : public testing_world::UiFixture {};

TEST_F(TouchOverUiTest, OnlyATouchOverAGraphicCounts) {
    image("Button", {100, 100, 200, 200});
    frame();
    EXPECT_FALSE(game::UtilGame::CheckTouchUI());  // no touches
    touchDown({600, 600});
    frame();
    EXPECT_FALSE(game::UtilGame::CheckTouchUI());
    // The first finger is still down away from the image, so this second touch shows that one
    // touch over a graphic is enough, whichever finger it is.
    touchDown({150, 150}, 1);
    frame();
    EXPECT_TRUE(game::UtilGame::CheckTouchUI());
}

TEST(CharacterCatalogueTest, BadFilesAreRejectedWithTheirPlace) {
    // Two valid records, one short of the minimum. Most cases add a faulty third, so the fault is
    // reported at characters[2]; the case that adds nothing gets the complaint about the count.
    const std::string good = R"({"emoji": "🧛", "name": "Dracula", "wrongName": "Frankenstein"},
                                {"emoji": "🧞", "name": "Genie", "wrongName": "Wizard"})";
    struct Case {
        std::string text, expected;
    };
    // Some texts hold more than one fault and so fix which is reported first: an unknown "faces"
    // key comes before "characters" having the wrong type, and missing avatars before an empty
    // character list.
    const Case cases[] = {
        {"{", "c.json: line 1, column 2: not valid JSON"},
        {R"({"avatars": [1e400]})", "c.json: not valid JSON"},
        {R"({"characters": [])", "c.json: line 1, column 18: not valid JSON"},
        {R"({"characters": []})", "c.json: avatars: is missing"},
        {R"({"avatars": [], "characters": []})", "c.json: avatars: must hold at least one emoji"},
        {R"({"avatars": ["🙂", ""], "characters": []})", "c.json: avatars[1]: must not be empty"},
        {R"({"avatars": ["🙂"], "characters": [)" + good + "]}", "c.json: characters: must hold at least 3"},
        {R"({"avatars": ["🙂"], "characters": [)" + good + R"(, 7]})", "c.json: characters[2]: must be a JSON object (got 7)"},
        {R"({"avatars": ["🙂"], "characters": [)" + good + R"(, {"emoji": "🤖", "name": "Robot"}]})",
         "c.json: characters[2].wrongName: is missing"},
        {R"({"avatars": ["🙂"], "characters": [)" + good + R"(, {"emoji": "🤖", "name": "Genie", "wrongName": "X"}]})",
         "c.json: characters[2].name: \"Genie\" is used twice"},
        {R"({"avatars": ["🙂"], "characters": [)" + good + R"(, {"emoji": "🤖", "name": "R", "wrongName": "R"}]})",
         "c.json: characters[2].wrongName: must differ from the right name"},
        {R"({"avatars": ["🙂"], "characters": [)" + good + R"(, {"emoji": "🤖", "name": "R", "wrongName": "S", "age": 3}]})",
         "c.json: characters[2].age: unknown key"},
        {R"({"avatars": ["🙂"], "characters": [)" + good + R"(, {"emoji": "", "name": "R", "wrongName": "S"}]})",
         "c.json: characters[2].emoji: must not be empty"},
        {R"({"avatars": ["🙂"], "characters": {}, "faces": 1})", "c.json: faces: unknown key"},
        {R"({"avatars": ["🙂"], "characters": {}})", "c.json: characters: must be a list (got {})"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(CharacterCatalogue::Parse(c.text, "c.json", error)) << c.text;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. The message may go on after the expected part, for example with details from the
        // JSON parser.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error << "\nwanted: " << c.expected;
    }
}

// Reads the real content file, so an edit that breaks its format or shrinks it below these sizes
// fails here. The bounds are minimums, and adding entries needs no change.
TEST(CharacterCatalogueTest, TheShippedCatalogueHasEnoughFacesAndCharacters) {
    std::string error;
    auto c = CharacterCatalogue::Load(GAME_SOURCE_DIR "/content/characters.json", error);
    ASSERT_TRUE(c) << error;
    EXPECT_GE(c->avatars.size(), 10u);
    EXPECT_GE(c->characters.size(), 9u);
}

}  // namespace
