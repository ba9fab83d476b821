/*
 * Shows one randomly chosen picture and counts the wipes reported by its spots until they match
 * that picture's total.
 */
#include "game/puzzles/cleanpicture/UICleanPicture.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/puzzles/Feedback.h"
#include "game/puzzles/cleanpicture/UIPic.h"

namespace game::puzzles {

void UICleanPicture::Init(LevelResult result) {
    _result = std::move(result);
    gameObject().setActive(true);
    if (_uiPics.empty()) return;
    _curPic = _uiPics[std::size_t(world().random().range(0, int(_uiPics.size())))];
    _curPic->gameObject().setActive(true);
}

void UICleanPicture::CountClearDirty() {
    ++_countClear;
    // The count only grows, so equality holds for a single wipe and the win is reported once.
    if (_curPic && _countClear == _curPic->CountDirty()) {
        // Two yoyo loops scale up and then back, 0.5 s in all.
        eng::tween::scale(_curPic->transform(), kPulseScale, kPulseSeconds).setLoops(2, eng::LoopType::Yoyo);
        if (_effect) _effect->setActive(true);
        _result.win();
    }
    haptic(HapticPreset::LightImpact);
}

}  // namespace game::puzzles
