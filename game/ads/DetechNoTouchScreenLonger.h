// When the player has not touched the screen for _timeThresold seconds of game time while
// one of the listed screens is up, shows an overlay together with the medium-rectangle
// advertisement (centred); the next touch removes both and restarts the idle time. Game
// time, so the idle time does not run while the clock is frozen.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/base/Handle.h"

namespace game {

class DetechNoTouchScreenLonger : public eng::Component {
public:
    float _timeThresold = 10;                                // designer-set, seconds
    eng::Handle<eng::GameObject> _content;                   // the overlay shown while idle
    std::vector<eng::Handle<eng::GameObject>> _screenChecks;  // screens on which it may show

    // True when any listed object is itself active (its own flag).
    bool IsScreenCheckActive() const;
    bool isShowing() const { return _isShow; }

protected:
    void start() override;
    void update() override;

private:
    double _timeTouchScreenPrevious = 0;
    bool _isShow = false;
};

}  // namespace game
