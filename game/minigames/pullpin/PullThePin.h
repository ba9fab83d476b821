// The pull-the-pin game: plays one of its puzzles, chosen by the kind's counter modulo the
// number of puzzles; the others stay inactive.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace game {

class Level;

class PullThePin : public eng::Component {
public:
    std::vector<Level*> _levels;  // designer-set: the puzzles (children of this object)

    void Init(int level);
    Level* Current() const { return current_; }

private:
    Level* current_ = nullptr;
};

}  // namespace game
