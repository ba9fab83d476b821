// Runs every tween of a world (frame phase 5). Game code reaches it as world().tweens().
//
// Tweens live in a pool of slots owned here (prewarmed, grown when full), so starting,
// running and killing tweens in steady play allocates nothing beyond what callers' own
// callbacks need. Callers hold Tween handles (see Tween.h).
//
// One step of a tween, each frame, on game time (or unscaled time when asked):
//   the delay runs out first; then, on the first step, a start value that was not set
//   explicitly is read from the getter ("from the current value"); the value is written
//   through the setter; onUpdate runs; after the last loop onComplete runs once and a
//   tween with autoKill (the default) is killed. Endless loops never complete by
//   themselves. A tween made during a frame's tween phase takes its first step next frame.
// Callbacks may start and kill tweens, themselves included, while the manager advances.
//
// Defaults: ease kDefaultEase (OutQuad) for value tweens, Linear for shakes and delayed
// calls; one loop; no delay; game time; autoKill on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

namespace eng {

class GameClock;
class Random;

class TweenManager {
public:
    static constexpr std::size_t kPrewarmSlots = 256;

    explicit TweenManager(const GameClock& clock, std::size_t prewarm = kPrewarmSlots);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Value tweens from the getter's value (read at the first step) to `to`.
    Tween tweenFloat(TweenTarget target, std::function<float()> get,
                     std::function<void(float)> set, float to, float duration);
    Tween tweenInt(TweenTarget target, std::function<int()> get, std::function<void(int)> set,
                   int to, float duration);  // rounds to the nearest integer
    Tween tweenVec2(TweenTarget target, std::function<Vec2()> get,
                    std::function<void(Vec2)> set, Vec2 to, float duration);
    Tween tweenVec3(TweenTarget target, std::function<Vec3()> get,
                    std::function<void(Vec3)> set, Vec3 to, float duration);
    Tween tweenColor(TweenTarget target, std::function<Color()> get,
                     std::function<void(Color)> set, Color to, float duration);
    // A float from `from` to `to` that animates nothing; `onValue` (optional) sees it.
    Tween tweenVirtual(float from, float to, float duration,
                       std::function<void(float)> onValue = {});
    // Runs `fn` once after `seconds`; kill() cancels it, kill(true) runs it at once.
    Tween delayedCall(float seconds, std::function<void()> fn, bool unscaled = false);
    // Shakes a value around the one it has at the first step and returns it there at the
    // end; the path is drawn from `random` now.
    Tween shakeVec3(TweenTarget target, std::function<Vec3()> get,
                    std::function<void(Vec3)> set, float duration,
                    const ShakeSettings& settings, Random& random);

    // Kills every tween whose target key is `target`'s; returns how many.
    int killTweensOf(TweenTarget target, bool complete = false);
    void killAll(bool complete);

    void advance();  // one frame of every tween

    std::size_t activeCount() const;
    std::size_t capacity() const { return slots_.size(); }

private:
    friend class Tween;
    struct Slot;
    using Callback = std::function<void()> Slot::*;

    Tween create(TweenTarget target, float duration);
    Slot* resolve(const Tween& t);  // null when stale; kills a tween whose owner is gone
    static Slot* slotOf(const Tween& t);
    std::uint32_t takeSlot();
    void grow();
    void release(std::uint32_t i);
    void kill(std::uint32_t i, bool complete);
    void step(std::uint32_t i, float dt);
    void runCallback(std::uint32_t i, std::uint32_t generation, Callback which);
    bool unchanged(std::uint32_t i, std::uint32_t generation, std::uint32_t rewinds) const;
    void rewind(Slot& s, bool withDelay);

    // Called by Tween handles.
    void killHandle(const Tween& t, bool complete);
    void restartHandle(const Tween& t);
    void changeHandle(const Tween& t, const TweenValue* start, const TweenValue* end);

    const GameClock* clock_;
    std::vector<std::unique_ptr<Slot>> slots_;  // slots stay in place while callbacks add tweens
    std::vector<std::uint32_t> freeRing_;  // free slots, oldest first, so reuse is late
    std::size_t freeHead_ = 0, freeCount_ = 0;
    std::vector<std::uint32_t> pendingFree_;  // killed during advance, freed after it
    std::uint64_t nextSerial_ = 1;            // creation order, to skip newcomers in a pass
    bool advancing_ = false;
    std::size_t liveCount_ = 0;  // slots handed out and not killed
};

}  // namespace eng
