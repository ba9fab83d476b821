/*
 * Fills a scene with 100 groups of ten spinning items, runs two tweens on each group, and times
 * world ticks without adding a render system. Ten untimed ticks let the scene load and the tweens
 * get going. The figure's name is put together from counts read after those ticks, so it reports
 * the load that is really running.
 */
#include "bench/EngineBench.h"

#include <string>

#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace bench {

namespace {

class Spinner : public eng::Component {
protected:
    // Scaling by the frame time makes this 90 degrees a second, or 1.5 degrees in a 1/60 s tick.
    void update() override { transform().rotateZ(90.0f * world().clock().deltaTime()); }
};

}  // namespace

Figure engineUpdateFrame() {
    eng::World world(1);
    world.scenes().registerScene("Bench", [](eng::World& w, eng::Scene&) {
        for (int i = 0; i < 100; ++i) {
            auto& parent = w.createObject("group");
            for (int k = 0; k < 10; ++k) w.createObject("item", &parent).addComponent<Spinner>();
            // Two endless tweens per group: 200 in all.
            eng::tween::moveX(parent, 3.0f, 1.5f).setLoops(-1, eng::LoopType::Yoyo);
            eng::tween::scale(parent, 1.2f, 0.7f).setLoops(-1, eng::LoopType::Yoyo).setEase(eng::Ease::InOutSine);
        }
    });
    world.scenes().loadSceneAsync("Bench");
    for (int i = 0; i < 10; ++i) world.tick(1.0 / 60);
    Figure f{"engine update: " + std::to_string(world.findObjectsOfType<Spinner>().size()) + " components, " +
                 std::to_string(world.tweens().activeCount()) + " tweens",
             0};
    f.microsPerFrame = fastestMicros(9, 300, [&] { world.tick(1.0 / 60); });
    return f;
}

}  // namespace bench
