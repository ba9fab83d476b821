// A small value handle to one tween in its manager's pool (slot index and generation).
// A handle reads as inactive once its tween is killed or its slot is reused, and every
// method on such a stale (or empty) handle is a harmless no-op. Setters chain:
//   tweens.tweenFloat(key, get, set, 1, 0.5f).setEase(Ease::OutBack)
//       .setLoops(2, LoopType::Yoyo).setDelay(0.2f).onComplete(fn);
// A handle must not outlive the world whose manager made it.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenValue.h"

namespace eng {

class GameObject;
class TweenManager;

enum class LoopType {
    Restart,  // each loop runs start -> end again
    Yoyo,     // loops alternate direction: a yoyo loop of 2 goes there and back
};

class Tween {
public:
    Tween() = default;  // empty: inactive, every call ignored

    // Settings; they take effect from the next frame on.
    Tween& setEase(Ease ease);                                      // default kDefaultEase
    Tween& setLoops(int count, LoopType type = LoopType::Restart);  // -1: endless; 0 counts as 1
    Tween& setDelay(float seconds);                                 // before the first loop only
    Tween& setUnscaledTime(bool on = true);  // runs on unscaled time, even at time scale 0
    Tween& setAutoKill(bool on);  // default on; off keeps a finished tween for replay
    Tween& setTarget(const void* key);  // what killTweensOf matches
    Tween& setOwner(GameObject& owner);  // dies with it; killed when it is deactivated
    Tween& onUpdate(std::function<void()> fn);    // after each step, once the value is written
    Tween& onComplete(std::function<void()> fn);  // once, after the last loop

    // Control.
    void kill(bool complete = false);  // complete: jump to the end value, run onComplete
    Tween& pause();
    Tween& play();     // resumes a paused tween; a finished one stays finished
    Tween& restart();  // from the start of the first loop, delay included, and plays
    // New start and/or end values. The tween rewinds to the start of its first loop (the
    // delay is not waited again once passed); a finished tween can then be played again.
    // Values of another type are read component-wise (see TweenValue).
    Tween& changeStartValue(TweenValue v);
    Tween& changeEndValue(TweenValue v);
    Tween& changeValues(TweenValue start, TweenValue end);

    // State.
    bool isActive() const;    // not killed, slot not reused, owner still there and active
    bool isPlaying() const;   // active, not paused, not finished
    bool isComplete() const;  // active and finished (only seen with autoKill off)
    float duration() const;   // of one loop; 0 when inactive
    int completedLoops() const;

    bool empty() const { return manager_ == nullptr; }
    bool operator==(const Tween&) const = default;

private:
    friend class TweenManager;
    Tween(TweenManager* m, std::uint32_t index, std::uint32_t generation)
        : manager_(m), index_(index), generation_(generation) {}

    TweenManager* manager_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace eng
