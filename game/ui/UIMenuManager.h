// The menu screen's start button: raises the start-new-game channel when something
// listens to it.
#pragma once

#include "engine/core/Component.h"
#include "game/events/VoidEventChannelSO.h"

namespace game::ui {

class UIMenuManager : public eng::Component {
public:
    VoidEventChannelSO* _startNewGameEvent = nullptr;

    void StartGame_OnClick() {
        if (_startNewGameEvent && !_startNewGameEvent->OnEventRaised.empty()) _startNewGameEvent->RaiseEvent();
    }
};

}  // namespace game::ui
