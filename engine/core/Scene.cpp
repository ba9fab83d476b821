/*
 * Copies a scene's root list into raw pointers that do not own the objects.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace eng {

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

}  // namespace eng
