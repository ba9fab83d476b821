// Turns a UI element at a constant speed about the axis out of the screen (the loading
// screen's spinner).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

class SpinningUI : public eng::Component {
public:
    eng::Transform* rectComponent = nullptr;  // its own object's when left empty
    float rotateSpeed = 200;                  // degrees per second

protected:
    void start() override {
        if (!rectComponent) rectComponent = &transform();
    }
    void update() override { rectComponent->rotateZ(rotateSpeed * world().clock().deltaTime()); }
};

}  // namespace game
