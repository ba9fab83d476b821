// Forward declarations of the tweens module, for headers that
// only name these types.
#pragma once

namespace eng {
class Tween;
class TweenManager;
struct TweenTarget;
struct TweenValue;
}  // namespace eng
