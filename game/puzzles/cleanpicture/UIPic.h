// One picture of the clean-picture puzzle. Every direct child is a dirt spot; the count is
// taken when the picture first starts (the frame after it is shown).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game::puzzles {

class UIPic : public eng::Component {
public:
    int CountDirty() const { return countDirty_; }

protected:
    void start() override { countDirty_ = int(gameObject().childCount()); }

private:
    int countDirty_ = 0;
};

}  // namespace game::puzzles
