// Shows and hides the loading screen's root when the loading-screen channel says so.
// Without a channel it leaves the screen as the scene built it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/base/Handle.h"
#include "game/events/BoolEventChannelSO.h"

namespace game {

class LoadingScreenManager : public eng::Component {
public:
    BoolEventChannelSO* _ToggleLoadingScreen = nullptr;  // may be empty
    eng::Handle<eng::GameObject> loadingInterface;       // the loading screen's root

    void ToggleLoadingScreen(bool state) {
        if (loadingInterface) loadingInterface->setActive(state);
    }

protected:
    void onEnable() override {
        if (_ToggleLoadingScreen)
            connection_ = _ToggleLoadingScreen->OnEventRaised.add([this](bool on) { ToggleLoadingScreen(on); });
    }
    void onDisable() override { connection_.disconnect(); }

private:
    eng::Multicast<bool>::Connection connection_;
};

}  // namespace game
