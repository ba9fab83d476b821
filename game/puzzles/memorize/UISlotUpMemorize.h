// An upper (home) slot of the memorize puzzle: filled once a piece locks into it; its
// first child is the arrow hint shown when the icons scatter.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game::puzzles {

class UISlotUpMemorize : public eng::Component {
public:
    bool IsFill = false;

    void ShowArrow() { setArrow(true); }
    void HideArrow() { setArrow(false); }

private:
    void setArrow(bool on) {
        if (gameObject().childCount() > 0) gameObject().child(0).setActive(on);
    }
};

}  // namespace game::puzzles
