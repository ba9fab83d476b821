// Base of every panel of the gameplay scene. A panel is visible exactly when its object is
// active. ActiveMe activates it and plays its element animations; DeActiveMe plays the
// hide animations and then deactivates it. Each runs the caller's callback once the
// longest element animation has had time to finish (a zero-length wait without elements).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "game/ui/IUIActive.h"
#include "game/ui/PanelKey.h"
#include "game/ui/UIElementAnim.h"

namespace game::ui {

class PanelBase : public eng::Component, public IUIActive {
public:
    std::vector<eng::Handle<UIElementAnim>> m_elementAnims;  // played in this order

    // The class's name for messages (GAME_PANEL in each panel class).
    virtual const char* panelName() const = 0;

    void ActiveMe(Callback callBack) override;
    void DeActiveMe(Callback callBack) override;

    // Plays every element's show (hide) and runs `callBack` after the longest duration.
    void Show(Callback callBack);
    void Hide(Callback callBack);

protected:
    // A button that starts a transition (a reload, the next panel) acts once: true for the
    // first press since the panel was shown, false for the quick presses after it.
    bool takeTransition() {
        if (transitionTaken_) return false;
        transitionTaken_ = true;
        return true;
    }

private:
    bool transitionTaken_ = false;
    void runAfter(float seconds, Callback callBack);
};

}  // namespace game::ui
