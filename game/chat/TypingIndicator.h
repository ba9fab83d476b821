// The three pulsing dots of the "is typing" bubble; they pulse while the bubble is shown
// (tweens stop by themselves when it is hidden).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace game {

class TypingIndicator : public eng::Component {
public:
    static constexpr float kPulseSeconds = 0.45f;
    static constexpr float kStagger = 0.15f;

    std::vector<eng::Image*> _dots;

protected:
    void onEnable() override;
};

}  // namespace game
