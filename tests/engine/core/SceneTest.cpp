// Scene catalogue and loader: additive asynchronous loads, the active scene, unloads and
// objects that survive them.
#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

// Drives scene loads and unloads through the world's scene catalogue and checks at which point of
// a frame they take effect. The fixture registers three scenes whose builders count their runs and
// create one root object each, carrying a component that counts its own destruction. Tests ask for
// a load or unload, step frames, then compare the two counts, the operation's state and lookups by
// name. Requests only queue work, so a frame has to run before a scene or its objects can be used.
class Marker : public Component {
public:
    // A null counter means the destruction is not counted.
    explicit Marker(int* destroyed = nullptr) : destroyed_(destroyed) {}

protected:
    void onDestroy() override {
        if (destroyed_) ++*destroyed_;
    }

private:
    int* destroyed_;
};

class SceneTest : public testing_world::TestWorld {
protected:
    void SetUp() override {
        auto builder = [this](const char* objName) {
            // Runs later, when the scene loads, so the name is captured by value. Only the pointer
            // is copied, which is enough because the callers pass string literals.
            return [this, objName](World& w, Scene&) {
                ++builds;
                w.createObject(objName).addComponent<Marker>(&destroyed);
            };
        };
        // The order of registration gives the build indexes: First 0, Managers 1, Gameplay 2.
        // Tests below use 0 and 2, so a new scene belongs at the end.
        world().scenes().registerScene("First", builder("first-root"));
        world().scenes().registerScene("Managers", builder("managers-root"));
        world().scenes().registerScene("Gameplay", builder("gameplay-root"));
    }
    int builds = 0;
    int destroyed = 0;
};

TEST_F(SceneTest, AdditiveLoadCompletesAtTheEndOfTheFrameThenCallsBack) {
    // Gets past the first frame, at whose start earlier requests are carried out; from here on a
    // load completes at the end of a frame.
    frame();
    auto op = world().scenes().loadSceneAsync("Gameplay");
    ASSERT_TRUE(op);
    bool called = false;
    op->onCompleted([&](AsyncOperation& o) {
        called = true;
        EXPECT_EQ(o.scene()->name(), "Gameplay");
        EXPECT_NE(world().find("gameplay-root"), nullptr);  // built before the callback
    });
    EXPECT_FALSE(op->isDone());
    // Asking for the load has not run the builder.
    EXPECT_EQ(builds, 0);
    frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(called);
    EXPECT_EQ(world().scenes().getSceneByName("Gameplay")->buildIndex(), 2);
}

TEST_F(SceneTest, NewObjectsGoToTheActiveScene) {
    auto a = world().scenes().loadSceneAsync("Managers");
    auto b = world().scenes().loadSceneAsync("Gameplay");
    frame();
    // The scene is taken from the operation only after the frame has completed the load.
    world().scenes().setActiveScene(*b->scene());
    auto& obj = make("fresh");
    EXPECT_EQ(obj.scene(), b->scene());
    world().scenes().setActiveScene(*a->scene());
    EXPECT_EQ(make("other").scene(), a->scene());
}

TEST_F(SceneTest, UnloadByNameOrBuildIndexDestroysItsObjects) {
    world().scenes().loadSceneAsync("First");
    world().scenes().loadSceneAsync("Gameplay");
    frame();
    auto h = world().find("first-root")->handle();

    // Build index 0 is "First".
    world().scenes().unloadSceneAsync(0);
    EXPECT_TRUE(h);  // not before the end of the frame
    frame();
    EXPECT_FALSE(h);
    // Only the root of "First" is gone; the one of "Gameplay" still lives until its own unload
    // below.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(world().scenes().getSceneByBuildIndex(0), nullptr);

    world().scenes().unloadSceneAsync("Gameplay");
    frame();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(world().scenes().loadedSceneCount(), 0u);
}

TEST_F(SceneTest, SurvivorsOutliveTheUnloadOfTheirScene) {
    auto op = world().scenes().loadSceneAsync("Gameplay");
    frame();
    // Makes the objects below belong to "Gameplay", so its unload would take them if they were not
    // kept.
    world().scenes().setActiveScene(*op->scene());
    auto& keeper = make("keeper");
    keeper.addComponent<Marker>(&destroyed);
    make("child", &keeper);
    // Called for the parent alone; the child must survive through it.
    world().dontDestroyOnLoad(keeper);

    world().scenes().unloadSceneAsync("Gameplay");
    frame();
    EXPECT_EQ(destroyed, 1);  // the scene's own root only
    EXPECT_NE(world().find("keeper"), nullptr);
    EXPECT_NE(world().find("child"), nullptr);
    world().scenes().loadSceneAsync("Gameplay");
    frame();
    EXPECT_NE(world().find("keeper"), nullptr);
}

TEST_F(SceneTest, ReloadGivesAFreshScene) {
    world().scenes().loadSceneAsync("Gameplay");
    frame();
    world().scenes().unloadSceneAsync("Gameplay");
    frame();
    world().scenes().loadSceneAsync("Gameplay");
    frame();
    // The builder ran once per load, while only the first load's root was destroyed; the second
    // one is still alive.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(SceneTest, LoadAskedBeforeTheFirstFrameIsLiveDuringThatFrame) {
    // Counts into integers outside the component, so the test needs no reference to an object that
    // the builder creates later.
    struct Counter : Component {
        int* starts;
        int* updates;
        Counter(int* s, int* u) : starts(s), updates(u) {}
        void start() override { ++*starts; }
        void update() override { ++*updates; }
    };
    int starts = 0, updates = 0;
    world().scenes().registerScene("Title", [&](World& w, Scene&) {
        w.createObject("title").addComponent<Counter>(&starts, &updates);
    });
    auto op = world().scenes().loadSceneAsync("Title");
    AsyncOperationPtr chained;
    // The load is done at the start of the first frame, so this callback asks for the next scene
    // while that frame is still running, in time for its end.
    op->onCompleted([&](AsyncOperation&) { chained = world().scenes().loadSceneAsync("Gameplay"); });
    frame();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(updates, 1);  // updated, hence drawn, in the very first frame
    ASSERT_TRUE(chained);
    EXPECT_TRUE(chained->isDone());  // asked for during the frame: done at its end
}

TEST_F(SceneTest, LoadAskedDuringEndOfFrameCompletesAtTheNextFrame) {
    frame();  // past the first frame, whose start carries out the loads asked for before it
    auto op = world().scenes().loadSceneAsync("Managers");
    AsyncOperationPtr second;
    // This callback runs while the end of the frame is completing loads, so its own request has to
    // wait for the following frame.
    op->onCompleted([&](AsyncOperation&) { second = world().scenes().loadSceneAsync("Gameplay"); });
    frame();
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->isDone());
    frame();
    EXPECT_TRUE(second->isDone());
}

TEST_F(SceneTest, BadRequestsAreReportedNotFatal) {
    EXPECT_EQ(world().scenes().loadSceneAsync(""), nullptr);
    EXPECT_EQ(world().scenes().loadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(world().scenes().unloadSceneAsync("Gameplay"), nullptr);
    EXPECT_EQ(world().scenes().unloadSceneAsync(7), nullptr);
    // One error for each request: an empty name, an unregistered name, a scene that is registered
    // but not loaded, and an index beyond the three registered scenes.
    EXPECT_EQ(log().texts(LogLevel::Error).size(), 4u);
    frame();
}

TEST_F(SceneTest, FixedStepsFollowGameTime) {
    struct Stepper : Component {
        int steps = 0;
        void fixedUpdate() override { ++steps; }
    };
    auto& s = make("s").addComponent<Stepper>();
    frames(61);  // the first frame starts it; then one second of frames
    EXPECT_EQ(s.steps, 50);
    // At half speed 60 frames are half a second of game time, which adds 25 steps: 50 + 25 = 75.
    world().clock().setTimeScale(0.5f);
    frames(60);
    EXPECT_EQ(s.steps, 75);
}

}  // namespace
