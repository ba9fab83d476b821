#include "game/ContentCheck.h"

#include <functional>

#include "game/flow/LevelCatalogue.h"
#include "game/minigames/correctdirection/IconTemplate.h"
#include "game/minigames/lock/LockPatterns.h"
#include "game/minigames/pullpin/PinPuzzles.h"
#include "game/notifications/NotificationConfig.h"

namespace game {

namespace {

using Loader = std::function<std::string(const std::string& path)>;  // "" when the file is good

void check(ContentReport& r, const std::string& folder, const std::string& file, const Loader& load) {
    r.checked.push_back(file);
    if (std::string e = load(folder + "/" + file); !e.empty()) r.errors.push_back(std::move(e));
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
    check(r, folder, "notifications.json", [](const std::string& p) {
        std::string e;
        NotificationConfig::Load(p, e);
        return e;
    });
    return r;
}

}  // namespace game
