/*
 * Stacks child rectangles downwards and skips the work while nothing relevant has changed.
 * updateLayout compares a fresh signature with the stored one and calls layoutNow on a difference;
 * layoutNow places the children and stores the new signature. Heights come from childHeight, which
 * may ask a nested group, so measuring can recurse down the tree.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}
// Widened to 64 bits so that callers can shift a second float into the upper half.
std::uint64_t bitsOf(float f) { return std::bit_cast<std::uint32_t>(f); }

LayoutSource* sourceOf(GameObject& o) {
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        Component& c = o.componentAt(i);
        if (!c.isActiveAndEnabled()) continue;
        if (auto* s = dynamic_cast<LayoutSource*>(&c)) return s;
    }
    return nullptr;
}

}  // namespace

template <class F>
void VerticalLayoutGroup::forEachChild(F&& f) {
    GameObject& o = gameObject();
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        GameObject& c = o.child(i);
        if (!c.activeSelf() || c.isDestroyPending() || c.isDestroyed()) continue;
        if (auto* rt = c.getComponent<RectTransform>()) f(*rt);
    }
}

// Uses the child's preferred height if heights are controlled and it has an enabled LayoutSource;
// otherwise its own height times its local scale.
float VerticalLayoutGroup::childHeight(RectTransform& child, float innerWidth) {
    if (controlChildHeight)
        if (LayoutSource* s = sourceOf(child.gameObject()))
            return s->preferredHeight(controlChildWidth ? innerWidth : child.size().x);
    return child.size().y * child.transform().localScale().y;
}

// Child positions are hashed too, so a child moved from outside is put back at the next update.
std::uint64_t VerticalLayoutGroup::signature() {
    auto* self = gameObject().getComponent<RectTransform>();
    float innerW = self ? self->size().x - padding.left - padding.right : 0;
    std::uint64_t h = mix(bitsOf(innerW), bitsOf(spacing));
    h = mix(h, bitsOf(padding.top) ^ (bitsOf(padding.left) << 32));
    h = mix(h, std::uint64_t(childAlignment) | (controlChildWidth << 4) | (controlChildHeight << 5));
    forEachChild([&](RectTransform& c) {
        h = mix(h, std::uint64_t(reinterpret_cast<std::uintptr_t>(&c)));
        h = mix(h, bitsOf(childHeight(c, innerW)) ^ (bitsOf(c.size().x) << 32));
        Vec2 p = c.anchoredPosition();
        h = mix(h, bitsOf(p.x) ^ (bitsOf(p.y) << 32));
    });
    return h;
}

void VerticalLayoutGroup::updateLayout() {
    if (laidOut_ && signature() == signature_) return;
    layoutNow();
}

void VerticalLayoutGroup::layoutNow() {
    auto* self = gameObject().getComponent<RectTransform>();
    if (!self) return;
    float innerW = self->size().x - padding.left - padding.right;
    // Share of the free width that goes to the left of the child.
    float ax = childAlignment == HAlign::Left ? 0.0f : childAlignment == HAlign::Center ? 0.5f : 1.0f;
    float y = padding.top;
    forEachChild([&](RectTransform& c) {
        c.setAnchors({0, 1}, {0, 1});
        if (controlChildWidth) c.setSizeWithCurrentAnchors(Axis::Horizontal, innerW);
        float h = childHeight(c, innerW);
        if (controlChildHeight) c.setSizeWithCurrentAnchors(Axis::Vertical, h);
        Vec2 s = c.size();
        Vec3 k = c.transform().localScale();
        float w = s.x * k.x;
        Vec2 pv = c.pivot();
        // The anchored position is that of the pivot. With left padding 10, inner width 200, a
        // centred child 50 wide and pivot 0.5, x is 10 + 75 + 25 = 110.
        float x = padding.left + (innerW - w) * ax + pv.x * w;
        // Canvas y points up, so going down is negative: y 10, height 40 and pivot 0.5 give -30.
        c.setAnchoredPosition({x, -(y + (1 - pv.y) * h)});
        y += h + spacing;
    });
    laidOut_ = true;
    // Must come after the loop, since the signature covers the sizes and positions just set.
    signature_ = signature();
}

float VerticalLayoutGroup::preferredHeight(float width) {
    float innerW = width - padding.left - padding.right;
    float total = padding.top + padding.bottom;
    int n = 0;
    forEachChild([&](RectTransform& c) {
        total += childHeight(c, innerW);
        ++n;
    });
    // Gaps lie only between children: three children at spacing 8 add 16, one or none adds
    // nothing.
    return total + (n > 1 ? spacing * float(n - 1) : 0.0f);
}

float VerticalLayoutGroup::preferredWidth() {
    float w = 0;
    forEachChild([&](RectTransform& c) { w = std::max(w, c.size().x); });
    return w + padding.left + padding.right;
}

}  // namespace eng
