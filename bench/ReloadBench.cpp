#include "bench/ReloadBench.h"

#include <filesystem>

#include "engine/core/World.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/ui/EventSystem.h"
#include "game/GameSetup.h"
#include "game/boot/Scenes.h"
#include "game/save/DataManager.h"

namespace bench {

Figure gameplayReload() {
    Figure f{"gameplay scene reload into a mini-game (unload, load, first frame)", 0};
    auto data = std::filesystem::temp_directory_path() / "phonetales-bench";
    std::filesystem::remove_all(data);
    eng::World world(1);
    world.setPlatform(std::make_unique<eng::Platform>(data.string()));
    world.addSystem<eng::Physics2DWorld>(&world);
    world.addSystem<eng::EventSystem>(world);
    game::registerGame(world);
    world.scenes().loadSceneAsync(game::scenes::kInitialization);
    for (int i = 0; i < 240; ++i) world.tick(1.0 / 60);  // boot and the first game-ready
    // Reload into a mini-game level: level 1 plays the first kind of the rotation.
    if (auto* data = game::DataManager::I()) data->SaveData().Level = 1;

    auto reload = [&] {
        world.scenes().unloadSceneAsync(game::scenes::kGameplay);
        world.scenes().loadSceneAsync(game::scenes::kGameplay);
        world.tick(1.0 / 60);  // both complete at the end of this frame
        world.tick(1.0 / 60);  // the new scene's first frame
    };
    f.microsPerFrame = fastestMicros(9, 20, reload);
    world.shutdown();
    std::filesystem::remove_all(data);
    return f;
}

}  // namespace bench
