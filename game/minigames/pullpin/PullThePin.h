// The pull-the-pin game: plays one of its puzzles, chosen by the kind's counter modulo the
// number of puzzles; the others stay inactive.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/flow/LevelKind.h"

namespace game {

class Level;

class PullThePin : public eng::Component {
public:
    std::vector<Level*> _levels;  // designer-set: the puzzles (children of this object)

    // level: the kind's counter; the puzzle reports its end through `result`.
    void Init(int level, LevelResult result = {});
    Level* Current() const { return current_; }

private:
    Level* current_ = nullptr;
};

}  // namespace game
