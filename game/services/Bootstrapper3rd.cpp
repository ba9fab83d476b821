/*
 * Finds the services template, builds an inactive copy of it in the persistent scene and activates
 * the copy once it is complete.
 */
#include "game/services/Bootstrapper3rd.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/services/ObjectTemplateSO.h"

namespace game {

eng::GameObject* Bootstrapper3rd::Execute(eng::World& world) {
    auto* recipe = world.assets().find<ObjectTemplateSO>(kTemplateName);
    // A template without a build function is treated like a missing one; returning before
    // createObjectIn() leaves no empty object behind.
    if (!recipe || !recipe->build) {
        eng::log::error("Bootstrapper3rd: no object template named \"Services\" (register it with "
                        "registerServicesTemplate(world) first); the outside services stay off");
        return nullptr;
    }
    auto& copy = world.createObjectIn(world.scenes().persistentScene(), kTemplateName);
    copy.setActive(false);  // wire the fields before the components start
    recipe->build(world, copy);
    world.dontDestroyOnLoad(copy);
    copy.setActive(true);
    return &copy;
}

}  // namespace game
