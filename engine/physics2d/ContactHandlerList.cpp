/*
 * Walks the object's components in order, keeps those that are contact handlers, and stamps the
 * list with the object's components version.
 */
#include "engine/physics2d/ContactHandlerList.h"

namespace eng {

// Each entry keeps the component's index, so that forEach() can go on from there when a hook
// changes the components halfway.
void ContactHandlerList::refresh(const GameObject& obj) {
    entries_.clear();
    for (std::size_t i = 0; i < obj.componentCount(); ++i) {
        Component& c = obj.componentAt(i);
        if (auto* h = dynamic_cast<ContactHandler2D*>(&c)) entries_.push_back({i, &c, h});
    }
    version_ = obj.componentsVersion();
    valid_ = true;
}

}  // namespace eng
