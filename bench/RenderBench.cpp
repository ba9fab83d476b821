/*
 * Times a world tick with drawing included. renderFrame opens a display, gives a world a render
 * system and then the UI layer, which takes that render system and so must be added second, and
 * loads a scene that buildScene fills. Only the ticks passed to fastestMicros end up in the
 * figure.
 */
#include "bench/RenderBench.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderLayer.h"

namespace bench {

namespace {

void buildScene(eng::World& w) {
    auto& cam = w.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<eng::Camera>();
    const char* emoji[] = {"😀", "🍕", "📱", "🐱", "⭐"};
    for (int i = 0; i < 200; ++i) {
        auto& o = w.createObject("sprite");
        // Twenty columns by ten rows: sprite 199 is in column 19 of row 9, at about (2.44, 3.6).
        o.transform().setPosition({-2.5f + float(i % 20) * 0.26f, -4.5f + float(i / 20) * 0.9f});
        eng::Sprite s = i % 2 ? eng::Sprite::emoji(emoji[i % 5], 0.5f) : eng::Sprite::roundedRect({0.45f, 0.45f}, 0.1f);
        o.addComponent<eng::SpriteRenderer>(s).sortingOrder = i % 7;
    }
    auto& canvasObj = w.createObject("Canvas");
    canvasObj.addComponent<eng::Canvas>();
    for (int i = 0; i < 30; ++i) {
        auto& o = w.createObject("line", &canvasObj);
        auto& rt = o.addComponent<eng::RectTransform>();
        rt.place({0, 0}, {1000, 60}, {40, 40 + float(i) * 62}, {0, 0});
        auto& t = o.addComponent<eng::Text>();
        t.fontSize = 40;
        t.setText("Line " + std::to_string(i + 1) + ": the quick brown fox 🦊");
    }
}

}  // namespace

Figure renderFrame() {
    auto display = eng::Display::open({});
    Figure f{"render: 200 sprites + 30 lines of text", 0};
    // A result of 0 microseconds therefore means that there was no display to measure on.
    if (!display) return f;
    {
        eng::World world(1);
        auto& rs = world.addSystem<eng::RenderSystem>(*display);
        world.addSystem<eng::UiRenderLayer>(world, rs);
        world.scenes().registerScene("Bench", [](eng::World& w, eng::Scene&) { buildScene(w); });
        world.scenes().loadSceneAsync("Bench");
        // Ten untimed ticks keep the start-up work of the first frames out of the measurement.
        for (int i = 0; i < 10; ++i) world.tick(1.0 / 60);
        f.microsPerFrame = fastestMicros(15, 60, [&] { world.tick(1.0 / 60); });
        world.shutdown();
    }
    return f;
}

}  // namespace bench
