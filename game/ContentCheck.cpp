#include "game/ContentCheck.h"

#include <functional>

#include "game/flow/LevelCatalogue.h"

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
    return r;
}

}  // namespace game
