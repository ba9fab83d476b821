// An object template: a stored recipe for an object and its components, found by name
// among the data assets and copied into a scene at run time (Instantiate). The recipe is
// a C++ function, the way scenes are built here.
#pragma once

#include <functional>

#include "engine/core/AssetRegistry.h"
#include "engine/core/Fwd.h"

namespace game {

class ObjectTemplateSO : public eng::DataAsset {
public:
    // Fills a fresh, inactive object; the object is activated after it.
    std::function<void(eng::World&, eng::GameObject&)> build;
};

}  // namespace game
