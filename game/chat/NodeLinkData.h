// One reply of the player in a conversation graph: it leaves BaseNodeGUID, is offered with
// the label PortName (also the text of the message sent) and is answered by
// TargetNodeGUID. The first link of a graph is its start link: only its target is read.
#pragma once

#include <string>

namespace game {

struct NodeLinkData {
    std::string BaseNodeGUID;
    std::string PortName;
    std::string TargetNodeGUID;
};

}  // namespace game
