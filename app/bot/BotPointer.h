// The bot's finger: gestures at screen positions (view pixels, origin bottom left, like
// eng::Input), queued on a timeline of real time and fed into the world's input one frame
// at a time, exactly as a person's touches arrive. Gestures queue one after another.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/input/InputScript.h"

namespace bot {

class BotPointer {
public:
    static constexpr double kFrame = 1.0 / 60;

    // A press and its release one frame later.
    void tap(eng::Vec2 at);
    // Presses at the first point, moves through the others at an even pace over `seconds`
    // (a move every frame), releases at the last one.
    void drag(const std::vector<eng::Vec2>& path, double seconds);
    // Nothing for `seconds` (a person looking before the next gesture).
    void wait(double seconds);

    // The finger lifts: what is queued and not fed yet is dropped (a touch that is down stays
    // with whoever cancelled it: the input cancels it). True when a gesture was cut short or
    // never made, or ended so recently that a screen opening at that moment may have taken
    // its release.
    bool cancel();

    // True while queued gestures have not all been fed.
    bool busy() const { return queuedUntil_ > now_ + 1e-9; }
    double now() const { return now_; }

    // The runner: feeds what is due at `now` (seconds of real time) into `input`.
    void feed(double now, eng::Input& input);

private:
    double start();  // when the next gesture may begin
    void add(double at, eng::InputScript::Action action, eng::Vec2 pos);

    eng::InputScript script_;
    double now_ = 0, queuedUntil_ = 0;
    double lastUpAt_ = -1;  // when the last queued release is (or was) due
};

}  // namespace bot
