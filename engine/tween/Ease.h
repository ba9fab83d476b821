// Easing curves by name, the set casual-game designers know (Linear, then In, Out and
// InOut of Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic and Bounce).
// Every curve maps 0 to exactly 0 and 1 to exactly 1; Back, Elastic and Bounce may leave
// [0, 1] in between.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace eng {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The ease of a value tween that sets none, as in the tweening library designers know.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the Back curves overshoot.
inline constexpr float kBackOvershoot = 1.70158f;

// The eased fraction for `t` in [0, 1]; `t` outside is clamped.
float evaluate(Ease ease, float t);

// "OutBack" <-> Ease::OutBack. Unknown names give nullopt.
std::string_view easeName(Ease ease);
std::optional<Ease> easeFromName(std::string_view name);

// Every enumerator, in declaration order.
std::span<const Ease> allEases();

}  // namespace eng
