// The rectangle of a UI element, in canvas units (y up), placed relative to its parent's
// rectangle by anchors, a pivot, an anchored position and a size delta. Scale and rotation
// are the object's own Transform; the anchored position is kept in the Transform's local
// position so that Transform::position() of a UI element is its pivot in world space.
//
//   size            = parentSize * (anchorMax - anchorMin) + sizeDelta
//   pivot (local)   = parent rect min + parentSize * lerp(anchorMin, anchorMax, pivot)
//                     + anchoredPosition
//   rect (local)    = { -pivot * size, size }, around the object's own origin (its pivot)
//
// A RectTransform whose parent has none (the canvas root) is its own reference: its size
// is sizeDelta and its anchored position is its Transform's local position.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/base/Math.h"

namespace eng {

class Canvas;

enum class Axis { Horizontal, Vertical };

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const { return anchoredPosition3D().xy(); }
    Vec3 anchoredPosition3D() const;

    void setAnchorMin(Vec2 a);
    void setAnchorMax(Vec2 a);
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 p);
    void setSizeDelta(Vec2 s);
    void setAnchoredPosition(Vec2 p);
    void setAnchoredPosition3D(Vec3 p);
    // Sets the size along one axis keeping the anchors (sizeDelta absorbs the difference).
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors and pivot at `anchor`, sized `size`, the pivot at `position` from the anchor.
    void place(Vec2 anchor, Vec2 size, Vec2 position = {}, Vec2 pivot = {0.5f, 0.5f});
    // Anchors to the parent's whole rect, inset by `inset` (left, bottom, right, top).
    void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rect in the object's own space, around its pivot, in canvas units.
    Rect rect() const;
    Vec2 size() const;
    // Corners (bottom-left, top-left, top-right, bottom-right) in canvas units from the
    // canvas' bottom-left, and in world space.
    std::array<Vec2, 4> canvasCorners() const;
    std::array<Vec3, 4> worldCorners() const;
    // Axis-aligned bounds of the corners, in canvas units and in view pixels.
    Rect canvasRect() const;
    Rect screenRect() const;

    // Maps between canvas units and this element's own space (rotation and scale applied).
    Vec2 canvasToLocal(Vec2 canvasPoint) const;
    Vec2 localToCanvas(Vec2 localPoint) const;
    bool containsCanvasPoint(Vec2 canvasPoint) const { return rect().contains(canvasToLocal(canvasPoint)); }

    RectTransform* parentRect() const;
    Canvas* canvas() const;  // the nearest Canvas up the tree, or null

    // Writes the anchored position into the Transform for this element and its subtree;
    // the canvas calls it each frame so that reparented elements follow their new parent.
    void refreshTree();

private:
    Vec2 anchorReference() const;  // where the anchored position is measured from
    // The same two, for a parent of the given size (the tree walk knows it already).
    Vec2 sizeIn(Vec2 parentSize) const;
    Vec2 anchorReferenceIn(const RectTransform& parent, Vec2 parentSize) const;
    void syncFromTransform() const;
    void writeTransform();
    void refreshBelow(const RectTransform* parent, Vec2 parentSize);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable Vec3 anchored_{};
    mutable Vec3 written_{};      // the local position last written to the Transform
    mutable bool synced_ = false;  // written_ is meaningful
};

}  // namespace eng
