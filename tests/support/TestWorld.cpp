/*
 * Every fixture gets its own temporary folder, and the worlds built over it one after another
 * share that folder, so what one world saves the next can load. A fixed number passed to each
 * world and a wall clock fixed at the same instant keep runs repeatable.
 */
#include "tests/support/TestWorld.h"

#include <atomic>
#include <cmath>
#include <unistd.h>

namespace testing_world {

namespace {
std::string freshFolder() {
    static std::atomic<int> counter{0};
    // Process id plus counter keeps parallel test processes, and fixtures within one process, in
    // separate folders.
    auto base = std::filesystem::temp_directory_path() /
                ("phonetales-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    return base.string();
}
}  // namespace

TestWorld::TestWorld() : dataPath_(freshFolder()) {
    eng::log::setConsoleEnabled(false);
    relaunch();
}

TestWorld::~TestWorld() {
    world_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataPath_, ec);
}

void TestWorld::relaunch() {
    world_.reset();
    world_ = std::make_unique<eng::World>(1234);
    world_->setPlatform(std::make_unique<eng::Platform>(dataPath_));
    world_->setWallClock(eng::WallClock::fixed(eng::WallClock::fromUtc(2026, 12, 1, 12, 0, 0)));
}

void TestWorld::seconds(double s) {
    // Without the small subtraction, a quotient landing just above 60 would run 61 frames for one
    // second.
    int n = int(std::ceil(s / frameSeconds_ - 1e-9));
    frames(n);
}

eng::Scene& TestWorld::makeScene(const std::string& name) {
    world_->scenes().registerScene(name, [](eng::World&, eng::Scene&) {});
    auto op = world_->scenes().loadSceneAsync(name);
    frame();
    world_->scenes().setActiveScene(*op->scene());
    return *op->scene();
}

}  // namespace testing_world
