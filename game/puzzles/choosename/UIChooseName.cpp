#include "game/puzzles/choosename/UIChooseName.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/chat/CharacterConfig.h"
#include "game/puzzles/Feedback.h"

namespace game::puzzles {

void UIChooseName::Init(int level, LevelResult result) {
    _result = std::move(result);
    gameObject().setActive(true);
    _countWin = level > 1 ? 3 : 2;
    _idApp = 0;
    _ended = false;
    auto* characters = CharacterConfig::I();
    _characterInfos = characters ? characters->GetRandom(_countWin) : std::vector<CharacterInfo>{};
    // A catalogue too small for the turns was already reported by its reader and by GetRandom;
    // the level then plays the characters it has.
    if (int(_characterInfos.size()) < _countWin) _countWin = int(_characterInfos.size());
    SetUpNewApp();
}

void UIChooseName::SetUpNewApp() {
    if (_idApp >= _countWin) {
        _ended = true;
        _result.win();
        return;
    }
    const CharacterInfo& c = _characterInfos[std::size_t(_idApp)];
    if (_appIcon) _appIcon->sprite = c.Avatar;
    _idRight = world().random().range(0, 2);
    if (_tmpOptions[std::size_t(_idRight)]) _tmpOptions[std::size_t(_idRight)]->setText(c.Name);
    if (_tmpOptions[std::size_t(1 - _idRight)]) _tmpOptions[std::size_t(1 - _idRight)]->setText(c.WrongName);
}

void UIChooseName::ChooseName_OnClick(int id) {
    if (id != 0 && id != 1) return;
    pulse(id);
    if (!_ended) {
        if (id == _idRight) {
            ++_idApp;
            SetUpNewApp();
            playRight();
        } else {
            _ended = true;
            _result.lose();
        }
    }
    haptic(HapticPreset::LightImpact);
    sound(TypeSound::SFX_Switch);
}

void UIChooseName::pulse(int id) {
    eng::Text* label = _tmpOptions[std::size_t(id)];
    if (!label || !label->transform().parent()) return;
    eng::Transform& body = *label->transform().parent();
    // A tap during a pulse starts it again from unit scale, so quick taps never grow the button.
    world().tweens().killTweensOf(body);
    body.setLocalScale({1, 1, 1});
    eng::tween::scale(body, kPulseScale, kPulseSeconds).setLoops(2, eng::LoopType::Yoyo);
}

void UIChooseName::playRight() {
    if (!_effRight) return;
    _effRight->setActive(false);  // a burst still showing starts again
    _effRight->setActive(true);
}

}  // namespace game::puzzles
