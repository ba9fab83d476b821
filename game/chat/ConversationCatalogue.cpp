/*
 * Turns an index file into the set of conversations that can be opened, plus the characters. Load
 * reads the index first and the characters second, and a failure of either ends the load. Each
 * listed conversation is then tried by itself, so one bad file costs only its own entry. fill
 * copies the result into MessageConfigs.
 */
#include "game/chat/ConversationCatalogue.h"

#include "engine/data/ContentFile.h"
#include "engine/platform/Log.h"
#include "game/chat/ConversationFile.h"
#include "game/chat/MessageConfigs.h"

namespace game {

namespace {

// Index entries name files inside the conversations folder and nothing else.
bool plainJsonName(const std::string& name) {
    // The size test runs first, which makes both the suffix offset and name[0] valid. More than 5
    // characters means that ".json" alone is refused.
    return name.size() > 5 && name.size() <= 80 && name.compare(name.size() - 5, 5, ".json") == 0 &&
           name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name[0] != '.';
}

// A conversation that can be opened.
std::optional<DialogueContainer> openableConversation(const std::string& path, std::string& error) {
    auto c = loadConversation(path, error);
    if (!c) return std::nullopt;
    // The check returns an empty text for a usable conversation, so error ends up cleared on
    // success.
    if (error = conversationOpenError(*c); !error.empty()) return std::nullopt;
    return c;
}

}  // namespace

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::optional<std::vector<std::string>> ConversationCatalogue::ReadIndex(const std::string& indexPath,
                                                                         std::string& error) {
    return eng::loadContent<std::vector<std::string>>(indexPath, error, [](eng::FieldReader& top, auto& names) {
        top.onlyKeys({"conversations"});
        top.need("conversations");
        top.textList("conversations", names);
        if (top.ok() && names.empty()) top.fail("conversations", "must list at least one conversation");
        // Stops at the first bad name, because fail() ends ok().
        for (std::size_t i = 0; top.ok() && i < names.size(); ++i)
            if (!plainJsonName(names[i]))
                top.fail("conversations[" + std::to_string(i) + "]",
                         "must be a file name in this folder ending in .json (no folders)");
    });
}

std::optional<ConversationCatalogue> ConversationCatalogue::Load(const std::string& indexPath, std::string& error) {
    auto names = ReadIndex(indexPath, error);
    if (!names) return std::nullopt;
    std::string folder = folderOf(indexPath);
    // Goes up two levels: "content/conversations/index.json" gives the folder
    // "content/conversations", whose own folder is "content", hence "content/characters.json".
    auto characters = CharacterCatalogue::Load(folderOf(folder) + "/" + kCharactersFile, error);
    if (!characters) return std::nullopt;

    ConversationCatalogue out;
    out.characters = std::move(*characters);
    for (const auto& name : *names) {
        // A fresh text per file keeps one file's message out of the next, and leaves the caller's
        // error for failures that end the load.
        std::string why;
        if (auto c = openableConversation(folder + "/" + name, why)) {
            out.conversations.push_back(std::move(*c));
        } else {
            eng::log::error(why + " (conversation left out)");
            out.skipped.push_back(std::move(why));
        }
    }
    if (out.conversations.empty()) {
        error = indexPath + ": conversations: no conversation can be played";
        return std::nullopt;
    }
    return out;
}

void ConversationCatalogue::fill(MessageConfigs& configs) const { configs._dialogueContainers = conversations; }

}  // namespace game
