// A settings toggle that shows its state by swapping two objects: on shows
// _objectOnOff[0] and hides [1]; off the reverse. Binds music, sound and haptics only.
#pragma once

#include <array>

#include "engine/base/Handle.h"
#include "engine/core/GameObject.h"
#include "game/ui/ToogleSound.h"

namespace game {

class ToogleSoundSceneObject : public ToogleSound {
public:
    std::array<eng::Handle<eng::GameObject>, 2> _objectOnOff;

protected:
    void UpdateUI() override {
        if (_objectOnOff[0]) _objectOnOff[0]->setActive(_isOn);
        if (_objectOnOff[1]) _objectOnOff[1]->setActive(!_isOn);
    }
};

}  // namespace game
