/*
 * Turns fade requests into a single raise of OnEventRaised; FadeIn and FadeOut both go through
 * Fade, which settles the colour listeners receive.
 */
#include "game/events/FadeChannelSO.h"

namespace game {

bool FadeChannelSO::isClear(eng::Color c) {
    // Alpha counts too: opaque black (0, 0, 0, 1) sums to 1, so it is not clear.
    return double(c.r) * c.r + double(c.g) * c.g + double(c.b) * c.b + double(c.a) * c.a < 1e-10;
}

void FadeChannelSO::Fade(bool fadeIn, float duration, eng::Color color) {
    if (fadeIn && isClear(color)) color = eng::Color::black();
    OnEventRaised.raise(fadeIn, duration, color);
}

void FadeChannelSO::FadeIn(float duration, eng::Color color) {
    if (isClear(color)) color = eng::Color::black();
    Fade(true, duration, color);
}

void FadeChannelSO::FadeOut(float duration, eng::Color color) { Fade(false, duration, color); }

}  // namespace game
