/*
 * Collects raw touch, mouse and key events in a queue and turns them into one fixed state per
 * frame. beginFrame first retires finished touches, then applies the queue in arrival order, then
 * settles pending press and release flags into the ones game code reads, and last writes the touch
 * list. Held states change as events are applied, while down and up last for one beginFrame.
 * Touches and the mouse can feed each other, and the fromMouse flag stops a touch made by the
 * mouse from driving button 0 a second time.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace eng {

void Input::touchDown(int id, Vec2 pos) { queue_.push_back({Kind::TouchDown, id, pos}); }
void Input::touchMove(int id, Vec2 pos) { queue_.push_back({Kind::TouchMove, id, pos}); }
void Input::touchUp(int id, Vec2 pos) { queue_.push_back({Kind::TouchUp, id, pos}); }
// A cancel carries no position, so applyTouch leaves the touch where it was last seen.
void Input::touchCancel(int id) { queue_.push_back({Kind::TouchCancel, id, {}}); }
void Input::mouseDown(int b, Vec2 pos) { queue_.push_back({Kind::MouseDown, b, pos}); }
void Input::mouseMove(Vec2 pos) { queue_.push_back({Kind::MouseMove, 0, pos}); }
void Input::mouseUp(int b, Vec2 pos) { queue_.push_back({Kind::MouseUp, b, pos}); }
void Input::keyDown(Key k) { queue_.push_back({Kind::KeyDown, int(k), {}}); }
void Input::keyUp(Key k) { queue_.push_back({Kind::KeyUp, int(k), {}}); }

// Overwrites down and up with what was gathered since the last settle, so an edge disappears by
// itself a frame later. A button pressed and released between two frames shows both down and up,
// with held already false.
void Input::settle(Button& b) {
    b.down = b.pressedThisFrame;
    b.up = b.releasedThisFrame;
    b.pressedThisFrame = b.releasedThisFrame = false;
}

// Skips touches that ended or were cancelled but are still waiting to be reported, so a finger id
// reused at once starts a fresh touch instead of reviving the old one.
Input::TouchState* Input::findTouch(int id) {
    for (auto& t : live_)
        if (t.fingerId == id && !t.ended && !t.canceled) return &t;
    return nullptr;
}

void Input::beginFrame() {
    // Touches reported as ended or cancelled last frame are gone now.
    live_.erase(std::remove_if(live_.begin(), live_.end(),
                               [](const TouchState& t) { return t.endReported; }),
                live_.end());
    // The start position is taken before events are applied, so several moves add up: x going 100,
    // 110, 130 in one frame gives a delta of 30.
    for (auto& t : live_) {
        t.framePos = t.pos;
        t.began = t.moved = false;
    }
    std::swap(queue_, applying_);
    queue_.clear();
    for (const Event& e : applying_) apply(e);
    applying_.clear();

    for (auto& b : buttons_) settle(b);
    for (std::uint16_t k : settling_) settle(keys_[k]);
    // A key stays listed for the frame after its edge, because that second settle is what clears
    // down or up again.
    settling_.erase(std::remove_if(settling_.begin(), settling_.end(),
                                   [&](std::uint16_t k) { return !keys_[k].down && !keys_[k].up; }),
                    settling_.end());

    touches_.clear();
    for (auto& t : live_) {
        Touch out;
        out.fingerId = t.fingerId;
        out.position = t.pos;
        out.deltaPosition = t.began ? Vec2{} : t.pos - t.framePos;
        if (t.began) out.phase = TouchPhase::Began;
        else if (t.canceled) out.phase = TouchPhase::Canceled;
        else if (t.ended) out.phase = TouchPhase::Ended;
        else if (t.moved) out.phase = TouchPhase::Moved;
        else out.phase = TouchPhase::Stationary;
        // The end counts as reported only when this frame did not show Began; otherwise the touch
        // stays in live_ and shows its end next frame.
        if (!t.began && (t.ended || t.canceled)) t.endReported = true;
        touches_.push_back(out);
    }
    // A touch that began and ended within one frame reports Began now and Ended next frame.
}

void Input::apply(const Event& e) {
    auto press = [](Button& b) { b.held = true; b.pressedThisFrame = true; };
    auto release = [](Button& b) {
        if (b.held) b.releasedThisFrame = true;
        b.held = false;
    };
    switch (e.kind) {
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
        case Kind::TouchCancel: applyTouch(e.kind, e.id, e.pos, false); break;
        case Kind::MouseDown:
            if (!valid(e.id)) break;
            mousePos_ = e.pos;
            press(buttons_[std::size_t(e.id)]);
            if (e.id == 0 && mouseMakesTouch_) applyTouch(Kind::TouchDown, 0, e.pos, true);
            break;
        case Kind::MouseMove:
            mousePos_ = e.pos;
            // Hovering makes no touch: the mouse moves touch 0 only while button 0 is held.
            if (mouseMakesTouch_ && buttons_[0].held) applyTouch(Kind::TouchMove, 0, e.pos, true);
            break;
        case Kind::MouseUp:
            if (!valid(e.id)) break;
            mousePos_ = e.pos;
            release(buttons_[std::size_t(e.id)]);
            if (e.id == 0 && mouseMakesTouch_) applyTouch(Kind::TouchUp, 0, e.pos, true);
            break;
        case Kind::KeyDown:
            noteKey(idx(Key(e.id)));
            // A repeated KeyDown for a key already held makes no second down edge.
            if (!keys_[idx(Key(e.id))].held) press(keys_[idx(Key(e.id))]);
            break;
        case Kind::KeyUp:
            noteKey(idx(Key(e.id)));
            release(keys_[idx(Key(e.id))]);
            break;
    }
}

void Input::applyTouch(Kind kind, int id, Vec2 pos, bool fromMouse) {
    TouchState* t = findTouch(id);
    switch (kind) {
        case Kind::TouchDown:
            if (t) {  // a second down for a live finger: treat as a move
                t->moved = t->moved || !(t->pos == pos);
                t->pos = pos;
                break;
            }
            live_.push_back({id, pos, pos, true, false, false, false, false});
            // Only a touch that begins while no finger is primary takes over the pointer. When the
            // primary finger lifts, others already on the screen do not inherit button 0.
            if (!fromMouse && primaryTouch_ < 0) {
                primaryTouch_ = id;
                mousePos_ = pos;
                buttons_[0].held = buttons_[0].pressedThisFrame = true;
            }
            break;
        case Kind::TouchMove:
            if (!t) break;
            t->moved = t->moved || !(t->pos == pos);
            t->pos = pos;
            if (!fromMouse && id == primaryTouch_) mousePos_ = pos;
            break;
        case Kind::TouchUp:
        case Kind::TouchCancel:
            if (!t) break;
            if (kind == Kind::TouchUp) {
                t->moved = t->moved || !(t->pos == pos);
                t->pos = pos;
                t->ended = true;
            } else {
                t->canceled = true;
            }
            if (!fromMouse && id == primaryTouch_) {
                primaryTouch_ = -1;
                if (kind == Kind::TouchUp) mousePos_ = pos;
                buttons_[0].held = false;
                buttons_[0].releasedThisFrame = kind == Kind::TouchUp;  // a cancel is not a click
            }
            break;
        default: break;
    }
}

// Lists a key about to be pressed or released for settling, unless it is listed already
// (a listed key is one with a flag of this frame or the last one set).
void Input::noteKey(std::size_t k) {
    const Button& b = keys_[k];
    if (!b.down && !b.up && !b.pressedThisFrame && !b.releasedThisFrame) settling_.push_back(std::uint16_t(k));
}

// The mouse position and the mouse-to-touch setting survive. A release arriving later makes no up
// edge, since release looks at held first.
void Input::clear() {
    queue_.clear();
    live_.clear();
    touches_.clear();
    buttons_ = {};
    keys_ = {};
    settling_.clear();
    primaryTouch_ = -1;
}

// Works on both lists: touches_ is what game code reads this frame, and live_ decides the next
// one, where endReported makes beginFrame drop the touch. Events still waiting in queue_ are kept
// and applied next frame.
void Input::cancelAll() {
    live_.erase(std::remove_if(live_.begin(), live_.end(), [](const TouchState& t) { return t.began; }),
                live_.end());
    for (auto& t : live_) {
        t.canceled = true;
        t.endReported = true;
    }
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) { return t.phase == TouchPhase::Began; }),
                   touches_.end());
    for (auto& t : touches_) {
        t.phase = TouchPhase::Canceled;
        t.deltaPosition = {};
    }
    buttons_ = {};
    keys_ = {};
    primaryTouch_ = -1;
}

// Looking through the listed keys is enough, as a key remains in settling_ while its down flag is
// set.
bool Input::anyKeyDown() const {
    return std::any_of(settling_.begin(), settling_.end(), [&](std::uint16_t k) { return keys_[k].down; });
}

}  // namespace eng
