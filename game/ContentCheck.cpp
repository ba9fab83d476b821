#include "game/ContentCheck.h"

#include <functional>

#include "game/chat/CharacterCatalogue.h"
#include "game/chat/ConversationCatalogue.h"
#include "game/chat/ConversationCheck.h"
#include "game/chat/ConversationFile.h"
#include "game/chat/MessengerScene.h"
#include "engine/platform/AssetFile.h"
#include "game/flow/LevelCatalogue.h"
#include "game/minigames/chargethephone/ChargeMazes.h"
#include "game/minigames/correctdirection/IconTemplate.h"
#include "game/minigames/lock/LockPatterns.h"
#include "game/minigames/maze/MazeGrids.h"
#include "game/minigames/pullpin/PinPuzzles.h"
#include "game/minigames/suitcase/SuitcaseSet.h"

namespace game {

namespace {

using Loader = std::function<std::string(const std::string& path)>;  // "" when the file is good

void check(ContentReport& r, const std::string& folder, const std::string& file, const Loader& load) {
    r.checked.push_back(file);
    if (std::string e = load(folder + "/" + file); !e.empty()) r.errors.push_back(std::move(e));
}

// Every conversation of the index, each file read and its graph checked against the
// avatar list of characters.json.
void checkConversations(ContentReport& r, const std::string& folder) {
    std::string error, index = folder + "/" + ConversationCatalogue::kIndexFile;
    r.checked.push_back(ConversationCatalogue::kIndexFile);
    auto names = ConversationCatalogue::ReadIndex(index, error);
    if (!names) return r.errors.push_back(error);
    auto characters = CharacterCatalogue::Load(folder + "/" + ConversationCatalogue::kCharactersFile, error);
    int avatars = characters ? int(characters->avatars.size()) : 0;
    for (const auto& name : *names) {
        std::string path = folderOf(index) + "/" + name;
        r.checked.push_back("conversations/" + name);
        std::string why;
        auto text = eng::readAssetFile(path, why);
        auto c = text ? parseConversation(*text, path, why) : std::nullopt;
        if (!c) {
            r.errors.push_back(why);
            continue;
        }
        for (auto& issue : checkConversation(*c, avatars, kMessengerReplyButtons))
            (issue.error ? r.errors : r.warnings).push_back(std::move(issue.message));
    }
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
    check(r, folder, "minigames/maze.json", [](const std::string& p) {
        std::string e;
        MazeGrids::Load(p, e);
        return e;
    });
    check(r, folder, "minigames/chargethephone.json", [](const std::string& p) {
        std::string e;
        ChargeMazes::Load(p, e);
        return e;
    });
    check(r, folder, "minigames/suitcase.json", [](const std::string& p) {
        std::string e;
        SuitcaseSet::Load(p, e);
        return e;
    });
    check(r, folder, "characters.json", [](const std::string& p) {
        std::string e;
        CharacterCatalogue::Load(p, e);
        return e;
    });
    checkConversations(r, folder);
    return r;
}

}  // namespace game
