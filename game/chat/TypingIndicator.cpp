/*
 * Pulses each dot between full and quarter opacity without end, staggered by index, after
 * resetting the alpha that a stopped fade may have left low.
 */
#include "game/chat/TypingIndicator.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace game {

void TypingIndicator::onEnable() {
    for (std::size_t i = 0; i < _dots.size(); ++i) {
        eng::Color c = _dots[i]->color();
        _dots[i]->setColor(c.withAlpha(1));
        eng::tween::fade(*_dots[i], 0.25f, kPulseSeconds).setLoops(-1, eng::LoopType::Yoyo).setDelay(kStagger * float(i));
    }
}

}  // namespace game
