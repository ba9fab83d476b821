// One pull-the-pin puzzle: its balls, gathered when it starts, and the count of entries of
// balls into a finish zone. The level is won when that count reaches the number of balls.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/flow/LevelKind.h"

namespace game {

class Emoji;

class Level : public eng::Component {
public:
    void Init(LevelResult result);  // activates the puzzle and gathers its balls
    void CountDone();  // one more finish entry; wins when every ball's worth is in
    void Fail();       // a ball reached a fail zone: the level is lost

    const std::vector<Emoji*>& Emojis() const { return _emojis; }
    int Done() const { return _countDone; }

private:
    std::vector<Emoji*> _emojis;  // children of this object, so they live as long
    int _countDone = 0;
    LevelResult _result;
};

}  // namespace game
