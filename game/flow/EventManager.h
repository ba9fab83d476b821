// The two game-wide notifications that are plain events rather than channels: the coin
// count changed, and the gameplay scene is shown and ready to start its level. They belong
// to the running world, so listeners of one world never hear another's.
#pragma once

#include "engine/base/Multicast.h"
#include "engine/core/World.h"

namespace game {

class EventManager {
public:
    struct ChangeCoinTag;
    struct GameReadyTag;
    static eng::Multicast<>& OnChangeCoin() { return eng::worldEvent<ChangeCoinTag>(); }  // whenever COIN is written
    static eng::Multicast<>& OnGameReady() { return eng::worldEvent<GameReadyTag>(); }    // once per gameplay load

    // Invokes OnChangeCoin when it has a handler.
    static void ChangeCoin() {
        if (!OnChangeCoin().empty()) OnChangeCoin().raise();
    }
};

}  // namespace game
