// A settings toggle that shows its state by colour: on is _colorOnOff[0], off [1].
#pragma once

#include <array>

#include "engine/base/Handle.h"
#include "engine/ui/Image.h"
#include "game/ui/ToogleSound.h"

namespace game {

class ToogleSoundColor : public ToogleSound {
public:
    eng::Handle<eng::Image> _img;
    std::array<eng::Color, 2> _colorOnOff{};

protected:
    void UpdateUI() override {
        if (_img) _img->setColor(_colorOnOff[_isOn ? 0 : 1]);
    }
    bool bindsMasterSound() const override { return true; }
};

}  // namespace game
