// The root of a UI tree. Its children are laid out in canvas units on a 1080 x 1920
// reference (y up, origin at the bottom left), scaled uniformly to fit the game view and
// centred in it. A canvas either overlays the view (its world space is canvas units) or
// follows a world camera, so that the world position of an element is in world units and
// lines up with scene objects under the same pixels.
//
// Each late frame the canvas runs its layout pass: rect positions are written for moved or
// reparented elements, then layout controllers (layout groups, size fitters) update, the
// deepest first, so a parent sees its children's final sizes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace eng {

class Camera;
class GameObject;
class LayoutController;
class RectTransform;

class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceResolution{1080, 1920};

    int sortingOrder = 0;           // higher canvases draw on top and take presses first
    Handle<Camera> worldCamera;     // empty: overlay the view; set: follow this camera

    // The game view this canvas is shown in, in pixels. The render layer keeps it current;
    // a canvas that follows a camera takes the camera's viewport.
    Vec2 viewSize() const;
    void setViewSize(Vec2 px) { viewSize_ = px; }

    // View pixels per canvas unit, and where the canvas' origin lies in the view.
    float scaleFactor() const;
    Vec2 viewOffset() const;
    Vec2 screenToCanvas(Vec2 screen) const;
    Vec2 canvasToScreen(Vec2 canvasPoint) const;
    Vec3 canvasToWorld(Vec2 canvasPoint) const;
    Vec3 screenToWorld(Vec2 screen) const { return canvasToWorld(screenToCanvas(screen)); }

    RectTransform& rectTransform();

    // Brings positions and layout up to date now (also done each late frame).
    void updateLayout();

    // Visits every active object of the tree in drawing order (parent before children,
    // siblings in order) as visit(GameObject&, const Rect& clip, bool clipped): the clip
    // rect in canvas units that RectMask2D ancestors (and the object's own mask) impose on
    // it; `clipped` is false when no mask applies. The visitor must not change the tree.
    template <class F>
    void forEachInDrawOrder(F&& visit) { walkFrom(gameObject(), Rect{}, false, visit); }

protected:
    void onCreated() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    template <class F>
    static void walkFrom(GameObject& o, Rect clip, bool clipped, F& visit);
    static bool applyMask(GameObject& o, Rect& clip, bool& clipped);
    void followCamera();
    void runLayoutControllers();

    Vec2 viewSize_{540, 960};
    // The layout controllers under this canvas in the order they run, kept while the world's
    // live components and tree order (World::liveVersion) stay as they were.
    std::vector<std::pair<int, LayoutController*>> layoutOrder_;
    std::uint64_t layoutOrderVersion_ = ~std::uint64_t(0);
    std::size_t layoutOrderFrom_ = 0;  // the number of registered controllers it was made from
    // The object's RectTransform, kept until its components change.
    RectTransform* rect_ = nullptr;
    std::uint64_t rectVersion_ = ~std::uint64_t(0);
};

// Intersection of two rects; empty (zero size) when they do not overlap.
Rect intersect(const Rect& a, const Rect& b);

}  // namespace eng

#include "engine/core/GameObject.h"

namespace eng {

template <class F>
void Canvas::walkFrom(GameObject& o, Rect clip, bool clipped, F& visit) {
    if (!o.activeInHierarchy() || o.isDestroyed()) return;
    applyMask(o, clip, clipped);
    visit(o, clip, clipped);
    for (std::size_t i = 0; i < o.childCount(); ++i) walkFrom(o.child(i), clip, clipped, visit);
}

}  // namespace eng
