// The test world with something to draw on: a software display of the game's view, the
// render system and a main camera over a dark grey background, read back pixel by pixel.
#pragma once

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TestWorld.h"

namespace testing_world {

class RenderTestWorld : public TestWorld {
protected:
    void SetUp() override {
        display_ = eng::Display::open();
        ASSERT_TRUE(display_);
        system_ = &world().addSystem<eng::RenderSystem>(*display_);
        makeScene();
        auto& cam = make("Camera");
        cam.setTag("MainCamera");
        camera_ = &cam.addComponent<eng::Camera>();
        camera_->backgroundColor = eng::Color::rgb(0x202020);
    }

    std::unique_ptr<eng::Display> display_;
    eng::RenderSystem* system_ = nullptr;
    eng::Camera* camera_ = nullptr;
};

}  // namespace testing_world
