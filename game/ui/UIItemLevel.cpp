/*
 * Fills one map station from its level's place relative to the next level to play.
 */
#include "game/ui/UIItemLevel.h"

#include <string>

namespace game::ui {

void UIItemLevel::Init(const eng::Sprite& iconMain, bool isSpecial, int myLevel, int curLevel) {
    if (_imgMain) _imgMain->sprite = iconMain;
    const bool played = myLevel < curLevel;
    if (_goPass) _goPass->setActive(played);
    if (!_tmpLevel) return;
    // Levels count from 0, so level 4 reads "5".
    if (!played) _tmpLevel->setText(std::to_string(myLevel + 1));
    _tmpLevel->gameObject().setActive(!played && !isSpecial);
}

}  // namespace game::ui
