// A shine that sweeps across a button again and again: it starts at full alpha on the
// left, fades to half while it crosses to the right, and starts over while the button's
// object is active. Once stopped it restarts only from its first start.
#pragma once

#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "engine/ui/Image.h"

namespace game::ui {

class UILightningButton : public eng::Component {
public:
    float _posMoveX = 250;  // UI units either side of the centre
    float _timeMove = 1;    // seconds per sweep
    eng::Handle<eng::Image> _imgMove;

protected:
    void start() override { sweep(); }

private:
    void sweep();
};

}  // namespace game::ui
