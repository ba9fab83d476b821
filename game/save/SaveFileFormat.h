// The text of the save file: one compact JSON object (no spaces, no line breaks, UTF-8)
// whose members are the record's fields in declaration order, the counters as an object
// keyed by the decimal kind. Reading starts from the defaults and takes each known member
// found; unknown members are ignored. A member of the wrong type makes the whole text no
// save, since a half-trusted record is worse than the backup.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/save/SaveData.h"

namespace game {

std::string WriteSaveText(const SaveData& data);

struct SaveTextRead {
    std::optional<SaveData> record;  // empty when the text is no save
    std::string problem;             // why not, phrased to follow the file's name: "is empty"
};

SaveTextRead ReadSaveText(std::string_view text);

}  // namespace game
