// Part of the sparkle the clean-mobile game shows when the screen counts as clean: as it
// appears, whatever dirt is left around the wiped spots of the shown layout fades away, so
// the phone looks as clean as the game says it is.
#pragma once

#include "engine/base/Handle.h"
#include "engine/core/Component.h"

namespace game {

class CleanMobileControl;

class DirtFade : public eng::Component {
public:
    static constexpr float kSeconds = 0.5f;
    eng::Handle<CleanMobileControl> control;

protected:
    void onEnable() override;
};

}  // namespace game
