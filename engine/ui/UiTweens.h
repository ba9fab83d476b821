// Tweens of UI elements: colour and fade of a graphic (an image or a text), anchored
// moves of a rectangle transform, and the padding of a clipping mask. Each tween's target
// key is the element itself, so killTweensOf(element) stops it, and its owner is the
// element's object, so it dies with it.
#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class Graphic;
class RectTransform;

namespace tween {

Tween color(Graphic& g, Color to, float duration);
Tween fade(Graphic& g, float alpha, float duration);
Tween anchorPos(RectTransform& rt, Vec2 to, float duration);
Tween anchorPos3D(RectTransform& rt, Vec3 to, float duration);
Tween anchorPosX(RectTransform& rt, float x, float duration);

}  // namespace tween
}  // namespace eng
