// The full-screen black overlay that covers scene changes. A fade request restarts from
// fully transparent (fade in: the picture goes black) or fully opaque (fade out: the
// picture is revealed) and moves the overlay's alpha to the other end over the duration.
// The overlay is always black; the requested colour is not used.
//
// The overlay's colour is kept here and tweened (the tweening facility's default ease);
// until the UI image exists, whatever draws the overlay reads overlayColor().
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/boot/FadeChannelSO.h"

namespace game {

class FadeManager : public eng::Component {
public:
    FadeChannelSO* _fadeChannelSO = nullptr;

    void InitiateFade(bool fadeIn, float duration, eng::Color desiredColor);

    eng::Color overlayColor() const { return color_; }
    float targetAlpha() const { return target_; }
    bool isFading() const { return color_.a != target_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Multicast<bool, float, eng::Color>::Connection connection_;
    eng::Color color_ = eng::Color::black().withAlpha(0);
    float target_ = 0;
};

}  // namespace game
