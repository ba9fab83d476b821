// The same two operations as IUIActive, kept for screens that are not panels; nothing
// implements it yet.
#pragma once

#include "game/ui/IUIActive.h"

namespace game::ui {

class IActive {
public:
    virtual ~IActive() = default;
    virtual void ActiveMe(Callback callBack) = 0;
    virtual void DeActiveMe(Callback callBack) = 0;
};

}  // namespace game::ui
