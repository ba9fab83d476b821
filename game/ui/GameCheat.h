// Testers' buttons that win or lose the current level at once (ignored outside play).
#pragma once

#include "engine/core/Component.h"
#include "game/flow/GamePlayManager.h"

namespace game::ui {

class GameCheat : public eng::Component {
public:
    void OnCheatWin() {
        if (GamePlayManager* m = GamePlayManager::I()) m->GameWin();
    }
    void OnCheatLose() {
        if (GamePlayManager* m = GamePlayManager::I()) m->GameOver();
    }
};

}  // namespace game::ui
