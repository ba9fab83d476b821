#include "engine/ui/Button.h"

#include <algorithm>

namespace eng {

int Button::addListener(Handler h) {
    handlers_.emplace_back(nextId_, std::move(h));
    return nextId_++;
}

void Button::removeListener(int id) {
    std::erase_if(handlers_, [id](const auto& p) { return p.first == id; });
}

void Button::invoke() {
    // A handler may add or remove listeners; run the ones present at the click.
    auto snapshot = handlers_;
    for (auto& [id, h] : snapshot)
        if (h) h();
}

void Button::onPointerClick(PointerEventData&) {
    if (interactable() && isActiveAndEnabled()) invoke();
}

}  // namespace eng
