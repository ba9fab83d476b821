// The game's touch source: the device's current touches, unchanged.
#pragma once

#include "engine/input/Input.h"

namespace game {

class TouchUtility {
public:
    explicit TouchUtility(const eng::Input& input) : input_(&input) {}
    int TouchCount() const { return input_->touchCount(); }
    const eng::Touch& GetTouch(int index) const { return input_->getTouch(index); }

private:
    const eng::Input* input_;  // the world's input outlives every component
};

}  // namespace game
