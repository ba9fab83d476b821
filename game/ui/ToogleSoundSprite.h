// A settings toggle that shows its state by its picture: on is _spriteOnOff[0], off [1].
// Binds music, sound and haptics only.
#pragma once

#include <array>

#include "engine/base/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/ui/ToogleSound.h"

namespace game {

class ToogleSoundSprite : public ToogleSound {
public:
    eng::Handle<eng::Image> _img;
    std::array<eng::Sprite, 2> _spriteOnOff;

protected:
    void UpdateUI() override {
        if (_img) _img->sprite = _spriteOnOff[_isOn ? 0 : 1];
    }
};

}  // namespace game
