// The pointer event system: a world system that, in the frame phase, turns this frame's
// pointer state (eng::Input) into pointer events for UI elements and scene objects.
//
// What is under the pointer: the topmost UI graphic that is a raycast target and not
// clipped away there (canvases by sorting order, then drawing order within a canvas). When
// no UI element is hit, every world system that is a SceneRaycaster is asked; the nearest
// hit wins (smaller distance, then higher order).
//
// Delivery, per pointer:
//  - enter / exit: when the object under the pointer changes, exit goes to the old object
//    and its parents up to the first parent shared with the new one, enter to the new
//    object and its parents up to that shared parent. This happens while a press is held
//    (so a finger wiping over several spots enters each) and, with hover on (a window with
//    a mouse), while no button is held. With hover off, releasing the press exits.
//  - down: to the first object, from the hit up its parents, with a PointerDownHandler.
//  - drag: the drag target is fixed at the press (first object up the parents with a
//    DragHandler). Once the pointer has moved `dragThreshold` pixels from the press point,
//    it gets begin-drag and then a drag event each frame the pointer moves, wherever the
//    pointer goes. If the drag target is not the pressed object, the pressed object gets
//    its up at that moment and will not be clicked.
//  - up: to the object that took the press (first up the parents with a PointerUpHandler
//    at the press), wherever the pointer is released.
//  - click: after the up, to the click handler found at the press, only when the release
//    happens over it (the same handler found again from the object under the pointer).
//  - end drag: after the click, to the drag target, when a drag began.
//
// Pointers: the first touch (mouse button 0 when the mouse produces touches) is pointer 0;
// further fingers are ignored while it is held. Hover uses the mouse position.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

class Camera;
class Canvas;
class GameObject;
class World;

struct PointerHit {
    Handle<GameObject> object;
    Vec3 worldPoint;
    bool isUi = false;
    Handle<Canvas> canvas;  // for UI hits
};

class EventSystem : public WorldSystem {
public:
    static constexpr float kDefaultDragThreshold = 10.0f;  // view pixels

    explicit EventSystem(World& world);

    float dragThreshold = kDefaultDragThreshold;
    // Mouse hover (enter/exit with no button held). On in a window, off on touch screens.
    bool hoverEnabled = false;
    bool enabled = true;

    // What the pointer would hit at `screen`: the UI first, then the scene raycasters.
    std::optional<PointerHit> raycast(Vec2 screen);
    std::optional<PointerHit> raycastUi(Vec2 screen);
    // True when a UI element is under `screen` (to keep scene input from reacting to it).
    bool isPointerOverUi(Vec2 screen) { return raycastUi(screen).has_value(); }

    // The live pointer's state, for inspection.
    const PointerEventData& pointer() const { return data_; }
    bool isPressed() const { return finger_ >= 0; }

    void frame() override;
    void shutdown() override;

private:
    void track(Vec2 pos, bool began, bool ended, bool canceled);
    void hover(Vec2 pos);
    Vec3 pointerWorld(Vec2 pos) const;
    void press(GameObject* hit);
    void release(GameObject* hit, bool canceled);
    void drag();
    void updateEnter(GameObject* target);
    GameObject* observe(Vec2 pos, bool fresh);  // raycasts and fills position fields
    void clearPress();

    World* world_;
    PointerEventData data_;
    int finger_ = -1;            // the finger id of the held press, -1 when none
    Handle<Canvas> pressCanvas_;  // the canvas of a press on the UI
    Handle<Camera> pressCamera_;  // the camera of a press on the scene
    Handle<GameObject> upTarget_, clickTarget_;
    std::vector<Handle<GameObject>> enterChain_, scratch_;  // reused, no per-frame allocation
};

}  // namespace eng
