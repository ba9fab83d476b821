// The designers' check of a conversation graph, run by the content checker. Errors keep
// the conversation from playing as written; warnings are legal but probably unintended.
//   errors:   no start link; a link whose target has no node; a reachable line without
//             a marker and without replies (a dead end); no path from the start to a
//             "(Win)" line; a reachable loop with no way out; a missing one of the four
//             properties; an avatar index that is not a number or not in the avatar list
//   warnings: a node identifier used twice (only the first is ever spoken); more replies
//             on a line than the screen has buttons (the rest are never offered);
//             bracketed text the marker rule would cut from the end of a line or reply;
//             a link leaving a node that does not exist
// Each message reads "file: place: what is wrong".
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "game/chat/DialogueContainer.h"

namespace game {

struct GraphIssue {
    bool error = true;
    std::string message;
};

std::vector<GraphIssue> checkConversation(const DialogueContainer& c, int avatarCount, int replyButtons);

// The graph in Graphviz DOT: one box per line (wins green, losses red), one arrow per reply.
void writeDot(const DialogueContainer& c, std::ostream& out);

}  // namespace game
