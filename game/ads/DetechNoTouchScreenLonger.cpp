/*
 * Measures idle time from the last frame with a press and switches the overlay and the
 * advertisement together, with _isShow making sure each change is requested once.
 */
#include "game/ads/DetechNoTouchScreenLonger.h"

#include "engine/core/World.h"
#include "game/ads/AdsManager.h"

namespace game {

// Counting from the current time keeps the overlay from appearing at once in a scene that starts
// late on the clock.
void DetechNoTouchScreenLonger::start() { _timeTouchScreenPrevious = world().clock().time(); }

bool DetechNoTouchScreenLonger::IsScreenCheckActive() const {
    for (const auto& screen : _screenChecks)
        if (screen && screen->activeSelf()) return true;
    return false;
}

void DetechNoTouchScreenLonger::update() {
    double now = world().clock().time();
    // This is true while the press is held, so a long hold keeps the idle time at zero.
    if (world().input().getMouseButton(0)) {
        _timeTouchScreenPrevious = now;
        if (_isShow) {
            _isShow = false;
            if (_content) _content->setActive(false);
            if (auto* ads = AdsManager::Instance()) ads->HideMRec();
        }
        return;
    }
    // With a threshold of 10 and the last touch at 12, the overlay is due at 22. If no listed
    // screen is up then, it appears as soon as one is.
    if (!_isShow && now >= _timeTouchScreenPrevious + _timeThresold && IsScreenCheckActive()) {
        _isShow = true;
        if (_content) _content->setActive(true);
        if (auto* ads = AdsManager::Instance()) ads->LoadAndShowMREC(eng::sdk::AdViewPosition::Centered);
    }
}

}  // namespace game
