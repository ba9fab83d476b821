// Something that shows and hides itself with its animations, then runs the caller's
// callback (which may be empty). Panels implement it.
#pragma once

#include <functional>

namespace game::ui {

using Callback = std::function<void()>;

class IUIActive {
public:
    virtual ~IUIActive() = default;
    virtual void ActiveMe(Callback callBack) = 0;
    virtual void DeActiveMe(Callback callBack) = 0;
};

}  // namespace game::ui
