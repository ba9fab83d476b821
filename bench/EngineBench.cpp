#include "bench/EngineBench.h"

#include "engine/core/World.h"

namespace bench {

namespace {

class Spinner : public eng::Component {
protected:
    void update() override { transform().rotateZ(90.0f * world().clock().deltaTime()); }
};

}  // namespace

Figure engineUpdateFrame() {
    eng::World world(1);
    world.scenes().registerScene("Bench", [](eng::World& w, eng::Scene&) {
        for (int i = 0; i < 100; ++i) {
            auto& parent = w.createObject("group");
            for (int k = 0; k < 10; ++k) w.createObject("item", &parent).addComponent<Spinner>();
        }
    });
    world.scenes().loadSceneAsync("Bench");
    for (int i = 0; i < 10; ++i) world.tick(1.0 / 60);
    Figure f{"engine update: 1000 components, 200 tweens", 0};
    f.microsPerFrame = medianMicros(7, 300, [&] { world.tick(1.0 / 60); });
    return f;
}

}  // namespace bench
