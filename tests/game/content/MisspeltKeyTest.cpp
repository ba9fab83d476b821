// A misspelt key anywhere in a content file is rejected with its place, never read as an
// absent (default) value. Each case renames one key of the shipped file.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/flow/LevelCatalogue.h"
#include "game/minigames/correctdirection/IconTemplate.h"
#include "game/minigames/lock/LockPatterns.h"
#include "game/minigames/pullpin/PinPuzzles.h"

namespace {

using Parse = std::function<std::string(const std::string& text)>;  // the error, "" when good

// Turns a content type's static Parse into the common form used by the table. The parsed content
// is dropped, as only the error matters here.
template <class Content>
Parse parserOf() {
    return [](const std::string& text) {
        std::string error;
        Content::Parse(text, "f.json", error);
        return error;
    };
}

// The pointer finds the object in the JSON document, while the place is the same spot as the
// message writes it: "/puzzles/4" with the key "bomb" is reported as "puzzles[4].bomb".
struct Misspelt {
    const char* file;     // under content/
    const char* pointer;  // the object holding the key (a JSON pointer)
    const char* key;
    const char* typo;
    const char* place;    // where the message puts it
    Parse parse;
};

nlohmann::json shipped(const std::string& file) {
    std::ifstream in(std::string(GAME_SOURCE_DIR "/content/") + file);
    return nlohmann::json::parse(in);
}

TEST(MisspeltContentKey, IsRejectedWithItsPlace) {
    const Misspelt cases[] = {
        {"levels.json", "", "rotation", "rotations", "rotations",
         [](const std::string& t) { return game::parseLevelCatalogueText(t, "f.json").error; }},
        {"minigames/lock.json", "", "patterns", "pattern", "pattern", parserOf<game::LockPatterns>()},
        {"minigames/pullpin.json", "/puzzles/4", "bombs", "bomb", "puzzles[4].bomb", parserOf<game::PinPuzzles>()},
        {"minigames/pullpin.json", "/puzzles/0/pins/0", "pull", "pul", "puzzles[0].pins[0].pul",
         parserOf<game::PinPuzzles>()},
        {"minigames/pullpin.json", "/puzzles/2/balls/1", "light", "lite", "puzzles[2].balls[1].lite",
         parserOf<game::PinPuzzles>()},
        {"minigames/correctdirection.json", "", "speedSwipe", "swipeSpeed", "swipeSpeed",
         parserOf<game::CorrectDirectionContent>()},
        {"minigames/correctdirection.json", "/icons/3", "emoji", "emoij", "icons[3].emoij",
         parserOf<game::CorrectDirectionContent>()},
    };
    for (const Misspelt& c : cases) {
        // Read afresh for each case, so one renamed key never carries over into the next.
        nlohmann::json doc = shipped(c.file);
        // Proves that the unchanged file parses, so the later error can come only from the rename.
        ASSERT_EQ(c.parse(doc.dump()), "") << c.file << " loads as shipped";
        // An empty pointer selects the whole document, which is how the top-level keys are
        // reached.
        nlohmann::json& holder = doc[nlohmann::json::json_pointer(c.pointer)];
        // Guards the table itself: if the shipped file no longer had the key, indexing it below
        // would quietly add a null.
        ASSERT_TRUE(holder.contains(c.key)) << c.file << c.pointer;
        // The value moves unchanged to the new name, so the name is the only thing wrong. Both
        // spellings exist until the erase, which leaves the right one absent.
        holder[c.typo] = holder[c.key];
        holder.erase(c.key);
        std::string error = c.parse(doc.dump());
        // The prefix stops before the list of known keys, so adding a key to the format doesn't
        // break the test.
        EXPECT_EQ(error.rfind(std::string("f.json: ") + c.place + ": unknown key (known: ", 0), 0u)
            << c.file << ": " << error;
    }
}

}  // namespace
