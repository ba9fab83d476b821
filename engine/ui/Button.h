// A pressable button: a click (press and release over it) runs its onClick handlers in
// the order they were added, unless it is not interactable.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Selectable.h"

namespace eng {

class Button : public Selectable, public PointerClickHandler {
public:
    using Handler = std::function<void()>;

    // Returns an id for removeListener.
    int addListener(Handler h);
    void removeListener(int id);
    void removeAllListeners() { handlers_.clear(); }
    // Runs the handlers as a click would (interactable or not).
    void invoke();

    void onPointerClick(PointerEventData& e) override;

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

}  // namespace eng
