// One conversation: a directed graph whose nodes are the contact's lines and whose links
// are the player's replies. How it reads as a chat:
//   1. the current link starts as NodeLinks[0] (the start link);
//   2. the contact's line is the first node whose NodeGUID is the link's TargetNodeGUID;
//   3. a line marked "(Win)" or "(Lost)" ends the conversation;
//   4. otherwise the replies are the links leaving that node, in list order, as many as
//      the screen has buttons; the chosen one becomes the current link.
// One JSON file per conversation under content/conversations/ (see ConversationFile.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/chat/CommentBlockData.h"
#include "game/chat/DialogueNodeData.h"
#include "game/chat/ExposedProperty.h"
#include "game/chat/NodeLinkData.h"

namespace game {

struct DialogueContainer {
    static constexpr const char* kName = "Name";              // the contact's display name
    static constexpr const char* kYourPhoto = "yourPhoto";    // the player's avatar index
    static constexpr const char* kOtherPhoto = "otherPhoto";  // the contact's avatar index
    static constexpr const char* kObjective = "Objective";    // shown in the opening pop-up

    std::string file;  // where it was read from, for messages
    std::vector<NodeLinkData> NodeLinks;
    std::vector<game::DialogueNodeData> DialogueNodeData;
    std::vector<ExposedProperty> ExposedProperties;
    std::vector<game::CommentBlockData> CommentBlockData;

    // The value of the first property named exactly `name`.
    std::optional<std::string> property(std::string_view name) const;
    // The first property named `name` read as a decimal integer (nothing when absent or
    // not a whole decimal number).
    std::optional<int> intProperty(std::string_view name) const;
    // The first node with this identifier, or null.
    const game::DialogueNodeData* node(std::string_view guid) const;
    // The links leaving `guid`, in list order, at most `max` (the start link never counts).
    std::vector<const NodeLinkData*> linksFrom(std::string_view guid, std::size_t max) const;
};

}  // namespace game
