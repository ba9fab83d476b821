// A test world with a scene, a pointer event system and one canvas shown at the reference
// resolution (one view pixel per canvas unit), plus helpers to build elements and touch.
#pragma once

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace testing_world {

class UiFixture : public TestWorld {
protected:
    void SetUp() override {
        makeScene();
        events = &world().addSystem<eng::EventSystem>(world());
        auto& root = make("Canvas");
        canvas = &root.addComponent<eng::Canvas>();
        canvas->setViewSize(eng::Canvas::kReferenceResolution);
    }

    // An element under `parent` (the canvas by default) anchored at the parent's bottom
    // left, pivot at its bottom left: `r` is then its rect in the parent's space.
    eng::RectTransform& element(const std::string& name, eng::Rect r, eng::GameObject* parent = nullptr) {
        auto& o = make(name, parent ? parent : &canvas->gameObject());
        auto& rt = o.addComponent<eng::RectTransform>();
        rt.place({0, 0}, {r.w, r.h}, {r.x, r.y}, {0, 0});
        return rt;
    }
    eng::Image& image(const std::string& name, eng::Rect r, eng::GameObject* parent = nullptr) {
        return element(name, r, parent).gameObject().addComponent<eng::Image>();
    }

    // A whole tap at `p`: down in one frame, up in the next.
    void tap(eng::Vec2 p) {
        touchDown(p);
        frame();
        touchUp(p);
        frame();
    }

    eng::EventSystem* events = nullptr;
    eng::Canvas* canvas = nullptr;
};

}  // namespace testing_world
