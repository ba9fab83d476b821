/*
 * Fits a fixed reference-sized layout into a view of any size, converts points between screen,
 * canvas and world, and brings the layout up to date each frame. The scale and the centring offset
 * are computed on demand from the view size, and both the conversions and the placement in front
 * of the camera use them, so they agree. A layout pass places the canvas first, then refreshes the
 * rectangles, then runs the layout controllers. Component and controller lookups are cached behind
 * version numbers.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// The size is never negative: rectangles that are apart or only touch give width and height 0. {0,
// 0, 10, 10} with {6, 4, 10, 10} gives {6, 4, 4, 6}.
Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

const std::vector<Canvas*>& CanvasRegistry::inDrawOrder() {
    // Insertion sort: stable, allocation-free, and the list is short and nearly sorted.
    for (std::size_t i = 1; i < canvases_.size(); ++i)
        for (std::size_t j = i; j > 0 && canvases_[j - 1]->sortingOrder > canvases_[j]->sortingOrder; --j)
            std::swap(canvases_[j - 1], canvases_[j]);
    return canvases_;
}

RectTransform& Canvas::rectTransform() {
    // The cached pointer is good only while the object's component version is unchanged, since a
    // removed component would leave it dangling.
    if (rect_ && rectVersion_ == gameObject().componentsVersion()) return *rect_;
    rect_ = gameObject().getComponent<RectTransform>();
    rectVersion_ = gameObject().componentsVersion();
    if (rect_) return *rect_;
    auto& rt = gameObject().addComponent<RectTransform>();
    rt.setAnchors({0, 0}, {0, 0});
    rt.setPivot({0, 0});
    rt.setSizeDelta(kReferenceResolution);
    return rt;
}

void Canvas::onCreated() { rectTransform(); }
void Canvas::onEnable() { CanvasRegistry::of(world()).add(*this); }
void Canvas::onDisable() { CanvasRegistry::of(world()).remove(*this); }
void Canvas::lateUpdate() { updateLayout(); }

Vec2 Canvas::viewSize() const {
    if (Camera* cam = worldCamera.get()) return cam->viewportSize();
    return viewSize_;
}

float Canvas::scaleFactor() const {
    Vec2 v = viewSize();
    // The smaller ratio keeps the whole reference area visible. A view 2 times its width and 1.5
    // times its height gives 1.5, and viewOffset() leaves a quarter of the reference width on
    // either side.
    return std::min(v.x / kReferenceResolution.x, v.y / kReferenceResolution.y);
}

Vec2 Canvas::viewOffset() const { return (viewSize() - kReferenceResolution * scaleFactor()) * 0.5f; }

Vec2 Canvas::screenToCanvas(Vec2 screen) const {
    float s = scaleFactor();
    // An empty view has scale 0, which cannot be divided by.
    return s > 0 ? (screen - viewOffset()) / s : Vec2{};
}

Vec2 Canvas::canvasToScreen(Vec2 p) const { return p * scaleFactor() + viewOffset(); }

Vec3 Canvas::canvasToWorld(Vec2 p) const { return transform().transformPoint(p); }

// The canvas plane is laid over the camera's view so that a canvas point and the world
// point under the same pixel coincide.
void Canvas::followCamera() {
    Camera* cam = worldCamera.get();
    if (!cam) return;
    float ppu = cam->pixelsPerUnit();
    if (ppu <= 0) return;
    Vec3 c = cam->transform().position();
    // The camera sits at the middle of its view, so half the viewport is taken off. With no
    // offset, 800 pixels at 100 per unit put the origin 4 units left of it.
    Vec2 origin = (viewOffset() - cam->viewportSize() * 0.5f) / ppu;
    float k = scaleFactor() / ppu;
    transform().setLocalPosition({c.x + origin.x, c.y + origin.y, 0});
    transform().setLocalScale({k, k, 1});
    transform().setLocalRotation({});
}

namespace {
int depthBelow(const GameObject& o, const GameObject& root) {
    int d = 0;
    // The root has depth 0 and its direct children 1.
    for (const GameObject* p = &o; p && p != &root; p = p->parent()) ++d;
    return d;
}

}  // namespace

// The enabled layout controllers under this canvas, deepest first, so that a parent sees
// its children's final sizes; equal depths keep the order they were enabled in.
void Canvas::runLayoutControllers() {
    const auto& all = LayoutRegistry::of(world()).entries();
    if (all.empty()) return;
    // The sorted list is rebuilt only when the world's live version or the number of registered
    // controllers changes, so a steady frame just walks it.
    if (layoutOrderVersion_ != world().liveVersion() || layoutOrderFrom_ != all.size()) {
        layoutOrderVersion_ = world().liveVersion();
        layoutOrderFrom_ = all.size();
        GameObject& root = gameObject();
        layoutOrder_.clear();
        for (const auto& e : all) {
            GameObject& o = e.component->gameObject();
            if (&o == &root || o.isChildOf(root)) layoutOrder_.push_back({depthBelow(o, root), e.controller});
        }
        std::stable_sort(layoutOrder_.begin(), layoutOrder_.end(),
                         [](auto& a, auto& b) { return a.first > b.first; });
    }
    for (auto& entry : layoutOrder_) entry.second->updateLayout();
}

void Canvas::updateLayout() {
    followCamera();
    rectTransform().refreshTree();
    runLayoutControllers();
}

// `clipped` tells whether `clip` holds a rectangle yet: the first mask sets it, nested ones narrow
// it. On false both are left as they were.
bool Canvas::applyMask(GameObject& o, Rect& clip, bool& clipped) {
    auto* mask = o.getComponent<RectMask2D>();
    if (!mask || !mask->isActiveAndEnabled()) return false;
    Rect r = mask->clipRect();
    clip = clipped ? intersect(clip, r) : r;
    clipped = true;
    return true;
}

}  // namespace eng
