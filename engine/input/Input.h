// Touches with phases, the primary pointer and keys, as read by game code during a frame.
// Raw events come from the platform backend (a window) or from a script (tests, bots);
// they are queued and applied at the start of the next frame, so every frame sees one
// consistent state. Screen positions are pixels of the game's view, origin at the bottom
// left, y up.
//
// The primary pointer is mouse button 0 or the first touch. Touches also drive mouse
// button 0 (the first touch only); in a window the mouse also produces touch 0, so rules
// written for touches work with a mouse.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

enum class Key : std::uint16_t {
    Unknown = 0,
    Escape, Space, Return, Backspace, Tab,
    Left, Right, Up, Down,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0 = 200, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Count
};

class Input {
public:
    // Queued raw events.
    void touchDown(int fingerId, Vec2 pos);
    void touchMove(int fingerId, Vec2 pos);
    void touchUp(int fingerId, Vec2 pos);
    void touchCancel(int fingerId);
    void mouseDown(int button, Vec2 pos);
    void mouseMove(Vec2 pos);
    void mouseUp(int button, Vec2 pos);
    void keyDown(Key k);
    void keyUp(Key k);
    void setMouseProducesTouch(bool on) { mouseMakesTouch_ = on; }

    // Frame phase 1: applies the queued events and works out this frame's phases.
    void beginFrame();
    void clear();  // drops every touch, button and key

    // A system screen (a full-screen advertisement, a form) takes the input over, as a phone
    // cancels touches when such a screen covers the app. Call it after beginFrame, before
    // game code reads this frame:
    //   - a touch the game has seen begin (in an earlier frame) reports Canceled in this
    //     frame's touches, once, and is gone next frame; a touch ending this frame is
    //     cancelled too (a cancel is not a release);
    //   - a touch that began this frame belongs to the screen: it is dropped unseen;
    //   - mouse button 0, and the other buttons and keys, stop being held with no "down" or
    //     "up" this frame (no click comes of it);
    //   - later moves and releases of a cancelled touch or button are ignored.
    void cancelAll();

    int touchCount() const { return int(touches_.size()); }
    const Touch& getTouch(int i) const { return touches_[std::size_t(i)]; }
    const std::vector<Touch>& touches() const { return touches_; }

    bool getMouseButtonDown(int b) const { return valid(b) && buttons_[b].down; }
    bool getMouseButton(int b) const { return valid(b) && buttons_[b].held; }
    bool getMouseButtonUp(int b) const { return valid(b) && buttons_[b].up; }
    Vec2 mousePosition() const { return mousePos_; }

    bool getKeyDown(Key k) const { return keys_[idx(k)].down; }
    bool getKey(Key k) const { return keys_[idx(k)].held; }
    bool getKeyUp(Key k) const { return keys_[idx(k)].up; }
    bool anyKeyDown() const;

private:
    enum class Kind : std::uint8_t { TouchDown, TouchMove, TouchUp, TouchCancel, MouseDown, MouseMove, MouseUp, KeyDown, KeyUp };
    struct Event {
        Kind kind;
        int id;  // finger, button or key
        Vec2 pos;
    };
    struct Button {
        bool held = false, down = false, up = false;
        bool pressedThisFrame = false, releasedThisFrame = false;
    };
    struct TouchState {
        int fingerId;
        Vec2 pos, framePos;  // current, and at the start of the frame
        bool began, ended, canceled, moved, endReported;
    };

    static bool valid(int b) { return b >= 0 && b < 3; }
    static std::size_t idx(Key k) { return std::size_t(k) < std::size_t(Key::Count) ? std::size_t(k) : 0; }
    void apply(const Event& e);
    void applyTouch(Kind kind, int id, Vec2 pos, bool fromMouse);
    TouchState* findTouch(int id);
    void settle(Button& b);
    void noteKey(std::size_t k);

    std::vector<Event> queue_, applying_;
    std::vector<TouchState> live_;
    std::vector<Touch> touches_;
    std::array<Button, 3> buttons_{};
    std::array<Button, std::size_t(Key::Count)> keys_{};
    // The keys with a press or release of this frame or the last one: only they need settling
    // at the start of a frame (a frame walks these few, not every key).
    std::vector<std::uint16_t> settling_;
    Vec2 mousePos_;
    int primaryTouch_ = -1;  // finger id driving mouse button 0, -1 when none
    bool mouseMakesTouch_ = false;
};

}  // namespace eng
