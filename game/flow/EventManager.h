// The two game-wide notifications that are plain static events rather than channels:
// the coin count changed, and the gameplay scene is shown and ready to start its level.
#pragma once

#include "game/boot/Multicast.h"

namespace game {

class EventManager {
public:
    static inline Multicast<> OnChangeCoin;  // raised whenever COIN is written
    static inline Multicast<> OnGameReady;   // once per load of the gameplay scene

    // Invokes OnChangeCoin when it has a handler.
    static void ChangeCoin() {
        if (!OnChangeCoin.empty()) OnChangeCoin.raise();
    }
};

}  // namespace game
