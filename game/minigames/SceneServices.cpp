#include "game/minigames/SceneServices.h"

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

}  // namespace game
