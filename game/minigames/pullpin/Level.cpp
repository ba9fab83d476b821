#include "game/minigames/pullpin/Level.h"

#include "engine/core/GameObject.h"
#include "game/flow/GamePlayManager.h"
#include "game/minigames/pullpin/Emoji.h"

namespace game {

void Level::Init() {
    gameObject().setActive(true);
    _emojis.clear();
    gameObject().getComponentsInChildren<Emoji>(_emojis);
}

void Level::CountDone() {
    ++_countDone;
    if (_countDone == int(_emojis.size()))
        if (auto* manager = GamePlayManager::I()) manager->GameWin();
}

}  // namespace game
