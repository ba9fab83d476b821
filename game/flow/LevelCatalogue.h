// The level catalogue as designers write it in content/levels.json: the chat record's
// kind, the mini-game rotation and the special-level list, each in play order.
//
//     { "chat": "Messenger",
//       "rotation": ["PullThePin", "Lock", "CorrectDirection"],
//       "special":  ["Lock", "PullThePin", "CorrectDirection", "Lock", "PullThePin"] }
//
// Loading checks every entry and rejects the file with one message naming the file, the
// place and what is wrong, e.g.
//     levels.json: rotation[3]: unknown kind "Mazee" (known: Messenger, Memorize, ...)
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/flow/TypeLevel.h"

namespace game {

struct LevelCatalogue {
    TypeLevel chat = TypeLevel::Messenger;
    std::vector<TypeLevel> rotation;  // never empty once loaded
    std::vector<TypeLevel> special;   // never empty once loaded
};

struct LevelCatalogueResult {
    std::optional<LevelCatalogue> catalogue;
    std::string error;  // set when catalogue is empty
};

// `fileName` is the name used in messages.
LevelCatalogueResult parseLevelCatalogueText(std::string_view text, std::string_view fileName);
LevelCatalogueResult loadLevelCatalogueFile(const std::string& path);

}  // namespace game
