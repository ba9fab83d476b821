// The full-screen black overlay that covers scene changes. A fade request restarts from
// fully transparent (fade in: the picture goes black) or fully opaque (fade out: the
// picture is revealed) and moves the overlay's alpha to the other end over the duration.
// The overlay is always black; the requested colour is not used.
//
// The overlay keeps its own alpha here; drawing it is the renderer's business, which reads
// overlayColor().
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/boot/FadeChannelSO.h"

namespace game {

class FadeManager : public eng::Component {
public:
    FadeChannelSO* _fadeChannelSO = nullptr;

    void InitiateFade(bool fadeIn, float duration, eng::Color desiredColor);

    eng::Color overlayColor() const { return eng::Color::black().withAlpha(alpha_); }
    float targetAlpha() const { return target_; }
    bool isFading() const { return alpha_ != target_; }

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    Multicast<bool, float, eng::Color>::Connection connection_;
    float alpha_ = 0;
    float target_ = 0;
    float speed_ = 0;  // alpha per second of the running fade
};

}  // namespace game
