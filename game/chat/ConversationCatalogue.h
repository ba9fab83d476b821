// The chat level's content, read once per run: the conversations listed in
// content/conversations/index.json, in play order,
//     { "conversations": ["mom-curfew.json", "crush-text.json", ...] }
// (file names inside the conversations folder), and the avatars and characters of
// content/characters.json beside that folder. A conversation file that is malformed or
// cannot open (see conversationOpenError) is left out with one error line, so the game
// never opens a broken chat; a catalogue left empty is an error.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/chat/CharacterCatalogue.h"
#include "game/chat/DialogueContainer.h"

namespace game {

class MessageConfigs;

struct ConversationCatalogue {
    static constexpr const char* kIndexFile = "conversations/index.json";
    static constexpr const char* kCharactersFile = "characters.json";

    std::vector<DialogueContainer> conversations;
    CharacterCatalogue characters;
    std::vector<std::string> skipped;  // one message per conversation left out

    // The file names of an index, each a plain name ending in ".json" (no folders).
    static std::optional<std::vector<std::string>> ReadIndex(const std::string& indexPath, std::string& error);
    // `indexPath` is .../conversations/index.json; on failure nothing and `error` set.
    static std::optional<ConversationCatalogue> Load(const std::string& indexPath, std::string& error);

    void fill(MessageConfigs& configs) const;
};

// The folder that holds `indexPath` ("a/b/index.json" -> "a/b").
std::string folderOf(const std::string& path);

}  // namespace game
