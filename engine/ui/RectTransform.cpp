/*
 * Turns anchors, pivot, size delta and anchored position into a Transform local position, and maps
 * the resulting rect to canvas, world and view space. Sizes are computed on demand by walking up
 * the parents, while positions are pushed down the tree by refreshTree. The local position can
 * also be changed from outside, so written_ remembers the last value seen there and
 * syncFromTransform turns a differing one into a new anchored_. Setters that change the geometry
 * therefore sync first, then change their fields, then write back.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject().parent();
    return p ? p->getComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

Vec2 RectTransform::size() const {
    RectTransform* parent = parentRect();
    return parent ? sizeIn(parent->size()) : sizeDelta_;
}

// With a parent 400 wide, anchors 0 to 1 and a sizeDelta_.x of -20, the width is 400 * 1 - 20 =
// 380. With equal anchors the parent's size drops out and sizeDelta_ is the whole size.
Vec2 RectTransform::sizeIn(Vec2 ps) const {
    return {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::anchorReference() const {
    RectTransform* parent = parentRect();
    return parent ? anchorReferenceIn(*parent, parent->size()) : Vec2{};
}

// A parent 200 wide with pivot 0.5 starts at x = -100; with both anchors at 0.25 the reference is
// -100 + 200 * 0.25 = -50. When the anchors differ, this element's pivot picks the point between
// them.
Vec2 RectTransform::anchorReferenceIn(const RectTransform& parent, Vec2 ps) const {
    Rect pr{-parent.pivot_.x * ps.x, -parent.pivot_.y * ps.y, ps.x, ps.y};  // parent.rect()
    float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {pr.x + pr.w * ax, pr.y + pr.h * ay};
}

// Someone moved the Transform directly (a tween, Transform::setPosition): that move wins
// and becomes the new anchored position.
void RectTransform::syncFromTransform() const {
    Vec3 local = transform().localPosition();
    if (synced_ && local == written_) return;
    // On the first call there is nothing to compare with, so the current position is only recorded
    // and anchored_ keeps its value.
    if (synced_) {
        Vec2 ref = anchorReference();
        anchored_ = {local.x - ref.x, local.y - ref.y, local.z};
    }
    written_ = local;
    synced_ = true;
}

Vec3 RectTransform::anchoredPosition3D() const {
    if (!parentRect()) return transform().localPosition();
    syncFromTransform();
    return anchored_;
}

void RectTransform::writeTransform() {
    if (!parentRect()) return;
    syncFromTransform();
    Vec2 ref = anchorReference();
    Vec3 local{ref.x + anchored_.x, ref.y + anchored_.y, anchored_.z};
    transform().setLocalPosition(local);
    written_ = local;
}

void RectTransform::refreshTree() {
    RectTransform* parent = parentRect();
    refreshBelow(parent, parent ? parent->size() : Vec2{});
}

// writeTransform over the subtree, each level handing its size down instead of every element
// looking its parents up again.
void RectTransform::refreshBelow(const RectTransform* parent, Vec2 parentSize) {
    // A root has no reference to be placed against, so its Transform is left alone and only its
    // children are visited.
    if (parent) {
        // A child moved directly since the last sync is measured against the parent's present
        // size, so it keeps its local position through this pass; the others shift with their
        // reference.
        syncFromTransform();
        Vec2 ref = anchorReferenceIn(*parent, parentSize);
        Vec3 local{ref.x + anchored_.x, ref.y + anchored_.y, anchored_.z};
        transform().setLocalPosition(local);
        written_ = local;
    }
    Vec2 own = parent ? sizeIn(parentSize) : sizeDelta_;
    GameObject& o = gameObject();
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (auto* rt = o.child(i).getComponent<RectTransform>()) rt->refreshBelow(this, own);
}

void RectTransform::setAnchoredPosition3D(Vec3 p) {
    if (!parentRect()) {
        transform().setLocalPosition(p);
        return;
    }
    // Absorbs a pending outside move now; otherwise the sync inside writeTransform would find it
    // and overwrite p.
    syncFromTransform();
    anchored_ = p;
    writeTransform();
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    Vec3 cur = anchoredPosition3D();
    setAnchoredPosition3D({p.x, p.y, cur.z});
}

void RectTransform::setAnchorMin(Vec2 a) { setAnchors(a, anchorMax_); }
void RectTransform::setAnchorMax(Vec2 a) { setAnchors(anchorMin_, a); }

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    // Must come before the anchors change, because an outside move is converted with the anchors
    // it was made under.
    syncFromTransform();
    anchorMin_ = min;
    anchorMax_ = max;
    refreshTree();
}

void RectTransform::setPivot(Vec2 p) {
    syncFromTransform();
    pivot_ = p;
    refreshTree();
}

void RectTransform::setSizeDelta(Vec2 s) {
    syncFromTransform();
    sizeDelta_ = s;
    refreshTree();
}

// Continuing the 380 wide example, asking for 300 makes sizeDelta_.x -20 + (300 - 380) = -100, and
// 400 - 100 gives 300.
void RectTransform::setSizeWithCurrentAnchors(Axis axis, float sizeValue) {
    Vec2 cur = size();
    Vec2 d = sizeDelta_;
    if (axis == Axis::Horizontal) d.x += sizeValue - cur.x;
    else d.y += sizeValue - cur.y;
    setSizeDelta(d);
}

void RectTransform::place(Vec2 anchor, Vec2 s, Vec2 position, Vec2 p) {
    // The sync matters for z alone here: a depth set directly on the Transform survives, while x
    // and y are replaced.
    syncFromTransform();
    anchorMin_ = anchorMax_ = anchor;
    pivot_ = p;
    sizeDelta_ = s;
    anchored_ = {position.x, position.y, anchored_.z};
    refreshTree();
}

// In a parent 400 wide, left 10, right 30 and pivot 0.5 give a width of 360 and an anchored x of
// 10 * 0.5 - 30 * 0.5 = -10.
void RectTransform::stretch(float left, float bottom, float right, float top) {
    syncFromTransform();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {-(left + right), -(bottom + top)};
    // The pivot sits where it would on the inset rect.
    anchored_ = {left * (1 - pivot_.x) - right * pivot_.x, bottom * (1 - pivot_.y) - top * pivot_.y,
                 anchored_.z};
    refreshTree();
}

// Goes through world space, so the scale and rotation of the objects in between are included.
// Without a canvas, world units stand in for canvas units.
Vec2 RectTransform::localToCanvas(Vec2 localPoint) const {
    Vec3 world = transform().transformPoint(localPoint);
    Canvas* c = canvas();
    return c ? c->transform().inverseTransformPoint(world).xy() : world.xy();
}

Vec2 RectTransform::canvasToLocal(Vec2 canvasPoint) const {
    Canvas* c = canvas();
    Vec3 world = c ? c->transform().transformPoint(canvasPoint) : Vec3(canvasPoint);
    return transform().inverseTransformPoint(world).xy();
}

std::array<Vec2, 4> RectTransform::canvasCorners() const {
    Rect r = rect();
    return {localToCanvas({r.x, r.y}), localToCanvas({r.x, r.y + r.h}),
            localToCanvas({r.x + r.w, r.y + r.h}), localToCanvas({r.x + r.w, r.y})};
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    Rect r = rect();
    const Transform& t = transform();
    return {t.transformPoint(Vec2{r.x, r.y}), t.transformPoint(Vec2{r.x, r.y + r.h}),
            t.transformPoint(Vec2{r.x + r.w, r.y + r.h}), t.transformPoint(Vec2{r.x + r.w, r.y})};
}

Rect RectTransform::canvasRect() const {
    auto c = canvasCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (Vec2 p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect RectTransform::screenRect() const {
    Rect r = canvasRect();
    Canvas* c = canvas();
    if (!c) return r;
    // Two opposite corners are enough because the canvas rect is already axis-aligned.
    Vec2 a = c->canvasToScreen({r.x, r.y});
    Vec2 b = c->canvasToScreen({r.x + r.w, r.y + r.h});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

}  // namespace eng
