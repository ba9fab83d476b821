/*
 * Each function gives the TweenManager of the element's world a getter, a setter, an end value and
 * a duration, with the element itself as the key. The lambdas hold the element by reference, so
 * they rely on the tween ending no later than the element does.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng::tween {

namespace {
TweenManager& manager(const Component& c) { return c.world().tweens(); }
}  // namespace

Tween color(Graphic& g, Color to, float duration) {
    return manager(g).tweenColor(g, [&g] { return g.color(); }, [&g](Color c) { g.setColor(c); }, to, duration);
}

Tween fade(Graphic& g, float alpha, float duration) {
    return manager(g).tweenFloat(g, [&g] { return g.alpha(); }, [&g](float a) { g.setAlpha(a); }, alpha, duration);
}

Tween anchorPos(RectTransform& rt, Vec2 to, float duration) {
    return manager(rt).tweenVec2(rt, [&rt] { return rt.anchoredPosition(); },
                                 [&rt](Vec2 p) { rt.setAnchoredPosition(p); }, to, duration);
}

Tween anchorPos3D(RectTransform& rt, Vec3 to, float duration) {
    return manager(rt).tweenVec3(rt, [&rt] { return rt.anchoredPosition3D(); },
                                 [&rt](Vec3 p) { rt.setAnchoredPosition3D(p); }, to, duration);
}

Tween anchorPosX(RectTransform& rt, float x, float duration) {
    // The setter reads y afresh at each step, so something else may move the element vertically
    // while this tween runs.
    return manager(rt).tweenFloat(rt, [&rt] { return rt.anchoredPosition().x; },
                                  [&rt](float v) { rt.setAnchoredPosition({v, rt.anchoredPosition().y}); }, x,
                                  duration);
}

}  // namespace eng::tween
