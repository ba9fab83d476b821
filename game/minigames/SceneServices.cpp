/*
 * Completes the world for a mini-game and finds its root again later. Each service is looked up
 * before it is added, so one already set up is kept.
 */
#include "game/minigames/SceneServices.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace game {

void ensureSceneServices(eng::World& w) {
    if (!eng::Camera::main(w)) {
        auto& cam = w.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<eng::Camera>();
    }
    if (!w.system<eng::Physics2DWorld>()) w.addSystem<eng::Physics2DWorld>(&w);
    if (!w.system<eng::EventSystem>()) w.addSystem<eng::EventSystem>(w);
}

eng::GameObject* findSceneRoot(eng::World& w, std::string_view name) {
    // Only scene roots are compared, so a child of that name is not found; the first match wins.
    for (eng::Scene* s : w.scenes().loadedScenes())
        for (std::size_t i = 0; i < s->rootCount(); ++i)
            if (eng::GameObject& o = s->root(i); o.name() == name && !o.isDestroyPending()) return &o;
    return nullptr;
}

}  // namespace game
