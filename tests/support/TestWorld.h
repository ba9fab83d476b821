// The headless test world: an engine world on a virtual clock (1/60 s frames), scripted
// touches, the log captured line by line and a fresh temporary data folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace testing_world {

class TestWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    TestWorld();
    ~TestWorld() override;
    // Shuts the world down while the test's own members are still alive.
    void TearDown() override { world_->shutdown(); }

    eng::World& world() { return *world_; }
    eng::LogCapture& log() { return log_; }
    const std::string& dataPath() const { return dataPath_; }

    void frame() { world_->tick(frameSeconds_); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Runs whole frames until at least `s` seconds of real time have passed.
    void seconds(double s);
    void setFrameSeconds(double s) { frameSeconds_ = s; }

    // Scripted touches in screen pixels; each takes effect at the next frame.
    void touchDown(eng::Vec2 p, int finger = 0) { world_->input().touchDown(finger, p); }
    void touchMove(eng::Vec2 p, int finger = 0) { world_->input().touchMove(finger, p); }
    void touchUp(eng::Vec2 p, int finger = 0) { world_->input().touchUp(finger, p); }

    // An empty scene, registered and loaded, set active.
    eng::Scene& makeScene(const std::string& name = "Test");
    eng::GameObject& make(const std::string& name, eng::GameObject* parent = nullptr) {
        return world_->createObject(name, parent);
    }

    // Rebuilds the world with the same data folder (a second launch of the app).
    void relaunch();

private:
    eng::LogCapture log_;
    std::string dataPath_;
    std::unique_ptr<eng::World> world_;
    double frameSeconds_ = kFrame;
};

}  // namespace testing_world
