#include "game/ContentCheck.h"

#include <functional>

#include "game/flow/LevelCatalogue.h"
#include "game/minigames/correctdirection/IconTemplate.h"
#include "game/minigames/lock/LockPatterns.h"
#include "game/minigames/pullpin/PinPuzzles.h"
#include "game/puzzles/appplace/HomeScreenLayout.h"
#include "game/puzzles/cleanpicture/CleanPictureLayout.h"
#include "game/puzzles/deletespam/InboxLayout.h"
#include "game/puzzles/memorize/MemorizeLayout.h"

namespace game {

namespace {

using Loader = std::function<std::string(const std::string& path)>;  // "" when the file is good

void check(ContentReport& r, const std::string& folder, const std::string& file, const Loader& load) {
    r.checked.push_back(file);
    if (std::string e = load(folder + "/" + file); !e.empty()) r.errors.push_back(std::move(e));
}

template <class Content>
void checkPuzzle(ContentReport& r, const std::string& folder, const std::string& file) {
    check(r, folder, file, [](const std::string& p) {
        std::string e;
        Content::Load(p, e);
        return e;
    });
}

}  // namespace

ContentReport checkContent(const std::string& folder) {
    ContentReport r;
    check(r, folder, "levels.json", [](const std::string& p) { return loadLevelCatalogueFile(p).error; });
    check(r, folder, "minigames/lock.json", [](const std::string& p) {
        std::string e;
        LockPatterns::Load(p, e);
        return e;
    });
    check(r, folder, "minigames/pullpin.json", [](const std::string& p) {
        std::string e;
        PinPuzzles::Load(p, e);
        return e;
    });
    check(r, folder, "minigames/correctdirection.json", [](const std::string& p) {
        std::string e;
        CorrectDirectionContent::Load(p, e);
        return e;
    });
    checkPuzzle<puzzles::MemorizeLayout>(r, folder, "puzzles/memorize.json");
    checkPuzzle<puzzles::CleanPictureLayout>(r, folder, "puzzles/cleanpicture.json");
    checkPuzzle<puzzles::InboxLayout>(r, folder, "puzzles/deletespam.json");
    checkPuzzle<puzzles::HomeScreenLayout>(r, folder, "puzzles/appplace.json");
    return r;
}

}  // namespace game
