// The ContactHandler2D components of one object, found with
// dynamic_cast once and found again only when the object's components change. Contact hooks
// go out on every step for every touching pair, so looking them up each time would cost
// more than the step itself. Colliders and bodies keep one for their own object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics2d/ContactHandler2D.h"

namespace eng {

class ContactHandlerList {
public:
    // Calls `hook(handler)` on each active and enabled handler of `obj`, in component order,
    // exactly as a walk over the components would: a component added by a hook still gets
    // the call if it comes after the one that added it.
    template <class Hook>
    void forEach(GameObject& obj, Hook&& hook);

private:
    struct Entry {
        std::size_t index;  // in the object's component list
        Component* component;
        ContactHandler2D* handler;
    };

    void refresh(const GameObject& obj);

    bool valid_ = false;
    std::uint64_t version_ = 0;
    std::vector<Entry> entries_;
};

template <class Hook>
void ContactHandlerList::forEach(GameObject& obj, Hook&& hook) {
    if (!valid_ || version_ != obj.componentsVersion()) refresh(obj);
    const std::uint64_t version = version_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry e = entries_[i];  // a hook may refresh this list
        if (e.component->isActiveAndEnabled()) hook(*e.handler);
        if (obj.componentsVersion() == version) continue;
        // The components changed under us: go on the slow way after this one.
        for (std::size_t j = e.index + 1; j < obj.componentCount(); ++j) {
            Component& comp = obj.componentAt(j);
            auto* h = dynamic_cast<ContactHandler2D*>(&comp);
            if (h && comp.isActiveAndEnabled()) hook(*h);
        }
        return;
    }
}

}  // namespace eng
