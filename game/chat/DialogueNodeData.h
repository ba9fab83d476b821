// One line of the contact in a conversation graph. DialogueText may end with a result
// marker, "(Win)" or "(Lost)" (see MessageMarker.h).
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace game {

struct DialogueNodeData {
    std::string NodeGUID;      // unique within its graph
    std::string DialogueText;  // the line the contact sends
    std::string winLoose;      // kept with the node; outcomes come from the markers
    eng::Vec2 Position;        // where the node sits in the designers' editor
};

}  // namespace game
