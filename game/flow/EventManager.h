// The two game-wide notifications that are plain static events rather than channels:
// the coin count changed, and the gameplay scene is shown and ready to start its level.
#pragma once

#include "engine/base/Multicast.h"

namespace game {

class EventManager {
public:
    static inline eng::Multicast<> OnChangeCoin;  // raised whenever COIN is written
    static inline eng::Multicast<> OnGameReady;   // once per load of the gameplay scene

    // Invokes OnChangeCoin when it has a handler.
    static void ChangeCoin() {
        if (!OnChangeCoin.empty()) OnChangeCoin.raise();
    }
};

}  // namespace game
