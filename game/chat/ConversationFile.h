// One conversation file, content/conversations/<name>.json, holding the fields of
// DialogueContainer under their own names:
//     { "ExposedProperties": [ {"PropertyName": "Name", "PropertyValue": "Mom"}, ... ],
//       "NodeLinks": [ {"BaseNodeGUID": "entry", "PortName": "", "TargetNodeGUID": "n1"},
//                      {"BaseNodeGUID": "n1", "PortName": "Lie: at the library", "TargetNodeGUID": "n2"}, ... ],
//       "DialogueNodeData": [ {"NodeGUID": "n1", "DialogueText": "Where are you?", "winLoose": "",
//                              "Position": {"x": 0, "y": 0}}, ... ],
//       "CommentBlockData": [ {"Title": "...", "ChildNodes": ["n1"], "Position": {"x": 0, "y": 0}} ] }
// winLoose, Position, PortName of the start link and CommentBlockData may be left out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/chat/DialogueContainer.h"

namespace game {

// The fields as written; on bad data nothing, and `error` = "file: place: what is wrong".
std::optional<DialogueContainer> parseConversation(std::string_view text, const std::string& file, std::string& error);
// parseConversation over the shipped file at `path`.
std::optional<DialogueContainer> loadConversation(const std::string& path, std::string& error);

// What stops a conversation from opening at all: no start link, a start link whose target
// has no node, a missing one of the four properties, an avatar index that is not a whole
// number. Empty when it can be played.
std::string conversationOpenError(const DialogueContainer& c);

}  // namespace game
