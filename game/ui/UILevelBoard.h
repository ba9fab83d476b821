// The label that names the level being played as a day: "DAY 1" on level 0.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "engine/ui/Text.h"
#include "game/flow/GamePlayManager.h"

namespace game::ui {

class UILevelBoard : public eng::Component {
public:
    eng::Handle<eng::Text> _tmpLevel;

protected:
    void start() override {
        GamePlayManager* m = GamePlayManager::I();
        if (_tmpLevel) _tmpLevel->setText("DAY " + std::to_string((m ? m->LEVEL() : 0) + 1));
    }
};

}  // namespace game::ui
