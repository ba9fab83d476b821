/*
 * Loads the content files one after another and gathers what their loaders complain about into one
 * report. Loaders of different shapes are adapted to a single form, a function from a path to an
 * error text, and check records the file name and any text that comes back. Conversations take
 * their own route, because their file names come from an index and their problems can be warnings
 * as well as errors. A failure does not stop the run, so one pass shows the problems of many
 * files.
 */
#include "game/ContentCheck.h"

#include <functional>

#include "engine/data/JsonFile.h"
#include "engine/sdk/DeployConfig.h"
#include "engine/sdk/LocalRemoteConfig.h"
#include "engine/sdk/SdkSettings.h"
#include "game/audio/SoundTable.h"
#include "game/chat/CharacterCatalogue.h"
#include "game/chat/ConversationCatalogue.h"
#include "game/chat/ConversationCheck.h"
#include "game/chat/ConversationFile.h"
#include "game/chat/MessengerScene.h"
#include "game/flow/LevelCatalogue.h"
#include "game/minigames/chargethephone/ChargeMazes.h"
#include "game/minigames/cleanmobile/CleanScreens.h"
#include "game/minigames/correctdirection/IconTemplate.h"
#include "game/minigames/lock/LockPatterns.h"
#include "game/minigames/matchthem/MatchLayouts.h"
#include "game/minigames/matchthem/StrokeCheck.h"
#include "game/minigames/maze/MazeGrids.h"
#include "game/minigames/pullpin/PinPuzzles.h"
#include "game/minigames/suitcase/SuitcaseSet.h"
#include "game/notifications/NotificationConfig.h"
#include "game/puzzles/appplace/HomeScreenLayout.h"
#include "game/puzzles/cleanpicture/CleanPictureLayout.h"
#include "game/puzzles/deletespam/InboxLayout.h"
#include "game/puzzles/memorize/MemorizeLayout.h"

namespace game {

namespace {

using Loader = std::function<std::string(const std::string& path)>;  // "" when the file is good

// The name is recorded before loading, so a file that fails still counts as checked. An empty text
// from the loader adds no error.
void check(ContentReport& r, const std::string& folder, const std::string& file, const Loader& load) {
    r.checked.push_back(file);
    if (std::string e = load(folder + "/" + file); !e.empty()) r.errors.push_back(std::move(e));
}

// A designer file read by Content::Load(path, error).
template <class Content>
void checkFile(ContentReport& r, const std::string& folder, const std::string& file) {
    // The loaded content is dropped; the error text alone decides whether the file is good.
    check(r, folder, file, [](const std::string& p) {
        std::string e;
        Content::Load(p, e);
        return e;
    });
}

// A settings file of the vendor stand-ins read by `fromJson`; a missing file is an error here.
template <class Read>
std::string settingsError(const std::string& path, Read fromJson) {
    nlohmann::json json;
    std::string e;
    switch (eng::readJsonFile(path, json, e)) {
        case eng::JsonFileStatus::Missing: return path + ": missing";
        case eng::JsonFileStatus::Invalid: return e;
        // The reader reports through e, so the text is returned after the call and is empty if
        // nothing was written to it.
        case eng::JsonFileStatus::Ok: fromJson(json, path, e); return e;
    }
    // Reached only if the status is none of the three cases above; it keeps a return value on
    // every path.
    return e;
}

// Every conversation of the index, each file read and its graph checked against the
// avatar list of characters.json.
void checkConversations(ContentReport& r, const std::string& folder) {
    std::string error, index = folder + "/" + ConversationCatalogue::kIndexFile;
    r.checked.push_back(ConversationCatalogue::kIndexFile);
    auto names = ConversationCatalogue::ReadIndex(index, error);
    // Without the index there are no conversation names to follow, so this one error ends the
    // conversation check.
    if (!names) return r.errors.push_back(error);
    auto characters = CharacterCatalogue::Load(folder + "/" + ConversationCatalogue::kCharactersFile, error);
    // If the characters cannot be loaded the graphs are still checked, with an avatar count of 0.
    // The load error is not added here; checkContent loads characters.json in a check of its own.
    int avatars = characters ? int(characters->avatars.size()) : 0;
    for (const auto& name : *names) {
        std::string path = folderOf(index) + "/" + name;
        r.checked.push_back("conversations/" + name);
        // A fresh text for each conversation, so a message from one file cannot carry over to the
        // next.
        std::string why;
        auto c = loadConversation(path, why);
        if (!c) {
            r.errors.push_back(why);
            // Without a loaded graph there is nothing to check, but the remaining conversations
            // still get their turn.
            continue;
        }
        // One conversation can add several messages, each sorted into errors or warnings by its
        // own flag.
        for (auto& issue : checkConversation(*c, avatars, kMessengerReplyButtons))
            (issue.error ? r.errors : r.warnings).push_back(std::move(issue.message));
    }
}

}  // namespace

ContentReport checkContent(const std::string& folder) {
    ContentReport r;
    // This loader returns its error inside the result instead of through a parameter, so it needs
    // its own lambda.
    check(r, folder, "levels.json", [](const std::string& p) { return loadLevelCatalogueFile(p).error; });
    checkFile<LockPatterns>(r, folder, "minigames/lock.json");
    checkFile<PinPuzzles>(r, folder, "minigames/pullpin.json");
    checkFile<CorrectDirectionContent>(r, folder, "minigames/correctdirection.json");
    checkFile<MazeGrids>(r, folder, "minigames/maze.json");
    checkFile<ChargeMazes>(r, folder, "minigames/chargethephone.json");
    checkFile<SuitcaseSet>(r, folder, "minigames/suitcase.json");
    checkFile<CleanScreens>(r, folder, "minigames/cleanmobile.json");
    check(r, folder, "minigames/matchthem.json", [](const std::string& p) {  // each stroke played through
        std::string e;
        auto layouts = MatchLayouts::Load(p, e);
        // The strokes can be checked only on layouts that loaded; otherwise the load error is the
        // answer.
        return layouts ? checkStrokes(*layouts, p) : e;
    });
    checkFile<SoundTable>(r, folder, SoundTable::kFile);
    checkFile<CharacterCatalogue>(r, folder, "characters.json");
    check(r, folder, "sdk-settings.json", [](const std::string& p) {
        // Adapts a reader with an extra argument to the three-argument call that settingsError
        // makes.
        return settingsError(p, [](const nlohmann::json& j, const std::string& f, std::string& e) {
            eng::sdk::SdkSettings::fromJson(j, f, {}, e);
        });
    });
    check(r, folder, "deploy.json", [](const std::string& p) {
        return settingsError(p, [](const nlohmann::json& j, const std::string& f, std::string& e) {
            eng::sdk::DeployConfig::fromJson(j, f, e);
        });
    });
    // Read directly rather than through settingsError, so how a missing file is treated is up to
    // readValuesFile.
    check(r, folder, "remote-config.json", [](const std::string& p) {
        std::string e;
        eng::sdk::LocalRemoteConfig::readValuesFile(p, e);
        return e;
    });
    checkConversations(r, folder);
    checkFile<puzzles::MemorizeLayout>(r, folder, "puzzles/memorize.json");
    checkFile<puzzles::CleanPictureLayout>(r, folder, "puzzles/cleanpicture.json");
    checkFile<puzzles::InboxLayout>(r, folder, "puzzles/deletespam.json");
    checkFile<puzzles::HomeScreenLayout>(r, folder, "puzzles/appplace.json");
    checkFile<NotificationConfig>(r, folder, "notifications.json");
    return r;
}

}  // namespace game
