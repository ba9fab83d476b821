// The suitcase game's win check: when it starts it gathers the active items under its
// object (the three RandomItemAppear showed, which activates them earlier in the same
// frame); then, each frame until won, the level is won once every item counts as placed,
// held or not. With no item to check it logs one error and never wins: an empty list
// would otherwise count as all placed.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/flow/LevelKind.h"

namespace game {

class DragItem;

class DragController : public eng::Component {
public:
    LevelResult _result;  // set by the level's start

    bool IsWin() const { return _isWin; }
    const std::vector<DragItem*>& Items() const { return _dragObjects; }

protected:
    void start() override;
    void update() override;

private:
    bool _isWin = false;
    std::vector<DragItem*> _dragObjects;  // children of this object: they live as long as it
};

}  // namespace game
