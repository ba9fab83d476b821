// A channel of fade requests: (fade in, duration in seconds, colour). "Fade in" here means
// the picture goes to the colour; a fade in asked with transparent black goes to opaque
// black instead, since fading to nothing would show nothing.
#pragma once

#include "engine/core/AssetRegistry.h"
#include "engine/base/Math.h"
#include "engine/base/Multicast.h"

namespace game {

class FadeChannelSO : public eng::DataAsset {
public:
    eng::Multicast<bool, float, eng::Color> OnEventRaised;

    void Fade(bool fadeIn, float duration, eng::Color color);
    void FadeIn(float duration, eng::Color color);
    void FadeOut(float duration, eng::Color color);

    // True when every component is (nearly) zero: the sum of their squares is below 1e-10.
    static bool isClear(eng::Color c);
};

}  // namespace game
