/*
 * Counts finish entries against the balls gathered by Init and passes the win or loss to the
 * stored LevelResult.
 */
#include "game/minigames/pullpin/Level.h"

#include "engine/core/GameObject.h"
#include "game/minigames/pullpin/Emoji.h"

namespace game {

void Level::Init(LevelResult result) {
    _result = std::move(result);
    gameObject().setActive(true);
    _emojis.clear();
    gameObject().getComponentsInChildren<Emoji>(_emojis);
}

void Level::CountDone() {
    ++_countDone;
    // Equality, so entries beyond the last needed one report nothing.
    if (_countDone == int(_emojis.size())) _result.win();
}

void Level::Fail() { _result.lose(); }

}  // namespace game
