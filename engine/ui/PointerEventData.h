// What a pointer event tells its handler. Positions are view pixels (origin bottom left,
// y up); `worldPosition` is where the pointer meets what it is over: the canvas plane for
// a UI element, the hit point for a scene object, and, over nothing, the pointer carried
// into the space of whatever was pressed.
#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace eng {

class GameObject;

struct PointerEventData {
    int pointerId = 0;       // 0: the mouse or the first touch
    Vec2 position;           // now
    Vec2 delta;              // since the previous event of this pointer
    Vec2 pressPosition;      // where the current press began
    Vec3 worldPosition;      // of the current hit
    Handle<GameObject> currentHit;    // the object under the pointer now (UI or scene)
    bool hitIsUi = false;             // currentHit is a UI element
    Handle<GameObject> pointerEnter;  // the object the pointer is over (enter/exit)
    Handle<GameObject> pointerPress;  // the object that took the press
    Handle<GameObject> pointerDrag;   // the object being dragged
    bool dragging = false;
    bool eligibleForClick = false;
};

}  // namespace eng
