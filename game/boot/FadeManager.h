// The full-screen black overlay that covers scene changes. A fade request restarts from
// fully transparent (fade in: the picture goes black) or fully opaque (fade out: the
// picture is revealed) and moves the overlay's alpha to the other end over the duration.
// The overlay is always black; the requested colour is not used.
//
// The overlay's colour is kept here, tweened with the tweening facility's default ease, and
// written to the overlay image when one is set.
#pragma once

#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/ui/Image.h"
#include "game/events/FadeChannelSO.h"

namespace game {

class FadeManager : public eng::Component {
public:
    FadeChannelSO* _fadeChannelSO = nullptr;
    eng::Handle<eng::Image> _imageComponent;  // the full-screen overlay; may be empty

    void InitiateFade(bool fadeIn, float duration, eng::Color desiredColor);

    eng::Color overlayColor() const { return color_; }
    float targetAlpha() const { return target_; }
    bool isFading() const { return color_.a != target_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void setColor(eng::Color c);

    eng::Multicast<bool, float, eng::Color>::Connection connection_;
    eng::Color color_ = eng::Color::black().withAlpha(0);
    float target_ = 0;
};

}  // namespace game
