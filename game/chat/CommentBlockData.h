// A comment group of the designers' graph editor; kept with the conversation, never read
// by the game.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace game {

struct CommentBlockData {
    std::vector<std::string> ChildNodes;
    eng::Vec2 Position;
    std::string Title;
};

}  // namespace game
