// The one lifecycle order every component sees, observed through a recording component.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

// Records lifecycle hook calls as "id:hook" strings and compares the joined text, so one expected
// string checks both which hooks ran and in what order. The recording components of a test write
// to one journal, held by the fixture, which also makes a scene before each test. A test builds
// objects, switches, reparents or destroys them, steps frames and reads the journal in between;
// where only the later part matters it clears the journal first.
struct Journal {
    std::vector<std::string> calls;
    std::string joined() const {
        std::string s;
        // The separator goes in only once there is text, so an empty journal joins to "", which
        // the tests use to state that no hook ran.
        for (auto& c : calls) s += (s.empty() ? "" : " ") + c;
        return s;
    }
};

class Recorder : public Component {
public:
    Recorder(Journal& j, std::string id) : j_(&j), id_(std::move(id)) {}
    // Updates are counted here instead of being journalled, so frames can pass without adding
    // entries to the expected strings.
    int updates = 0;

protected:
    void onCreated() override { note("created"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { ++updates; }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* what) { j_->calls.push_back(id_ + ":" + what); }
    // Not owned: the journal must outlive the component, whose hooks write through this pointer.
    Journal* j_;
    std::string id_;
};

class LifecycleTest : public testing_world::TestWorld {
protected:
    void SetUp() override { makeScene(); }
    Journal j;
};

TEST_F(LifecycleTest, ActiveObjectCreatesAndEnablesAtOnceAndStartsBeforeFirstFrame) {
    auto& obj = make("a");
    auto& r = obj.addComponent<Recorder>(j, "a");
    // No frame has run yet, so both hooks came from within addComponent; start is still owed.
    EXPECT_EQ(j.joined(), "a:created a:enable");
    EXPECT_FALSE(r.hasStarted());
    frame();
    EXPECT_EQ(j.joined(), "a:created a:enable a:start");
    EXPECT_EQ(r.updates, 1);  // start ran before the first frame hook of the same frame
}

TEST_F(LifecycleTest, InactiveObjectDefersCreationUntilFirstActivation) {
    auto& obj = make("a");
    // Must come before addComponent: on an active object the component would be created and
    // enabled at once.
    obj.setActive(false);
    obj.addComponent<Recorder>(j, "a");
    frames(3);
    EXPECT_EQ(j.joined(), "");
    obj.setActive(true);
    EXPECT_EQ(j.joined(), "a:created a:enable");
    // Off and on again with no frame between: enable repeats, created does not, and the pending
    // start comes once, in the next frame.
    obj.setActive(false);
    obj.setActive(true);
    frame();
    EXPECT_EQ(j.joined(), "a:created a:enable a:disable a:enable a:start");
}

TEST_F(LifecycleTest, ParentSwitchReachesChildrenParentFirst) {
    auto& parent = make("p");
    auto& child = make("c", &parent);
    parent.addComponent<Recorder>(j, "p");
    child.addComponent<Recorder>(j, "c");
    // Drops the created and enable entries of the setup, so the strings below hold only what the
    // switches cause.
    j.calls.clear();

    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    // The child is already off through its parent, so clearing its own flag adds no second
    // "c:disable".
    child.setActive(false);  // its own flag: still off after the parent returns
    parent.setActive(true);
    EXPECT_EQ(j.joined(), "p:disable c:disable p:enable");
    child.setActive(true);
    EXPECT_EQ(j.joined(), "p:disable c:disable p:enable c:enable");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameHooks) {
    auto& r = make("a").addComponent<Recorder>(j, "a");
    frame();
    // The first frame gave one update; five more frames while disabled must leave the count at 1,
    // not 6.
    r.setEnabled(false);
    frames(5);
    EXPECT_EQ(r.updates, 1);
    EXPECT_FALSE(r.isActiveAndEnabled());
}

// Components that override only some per-step hooks, so the world learns which ones each has.
class OnlyUpdate : public Component {
public:
    OnlyUpdate(Journal& j, std::string id) : j_(&j), id_(std::move(id)) {}

protected:
    // Journalled here, unlike in the recorder above, because the order among components is what
    // its test checks.
    void update() override { j_->calls.push_back(id_ + ":update"); }

private:
    Journal* j_;
    std::string id_;
};

class OnlyLate : public Component {
public:
    explicit OnlyLate(Journal& j) : j_(&j) {}

protected:
    void lateUpdate() override { j_->calls.push_back("late"); }

private:
    Journal* j_;
};

// Components without a hook of their own drop out of its walk; the rest keep getting it every
// frame, in tree order, also after the set of live components changed.
TEST_F(LifecycleTest, PerStepHooksReachOnlyAndEveryComponentThatHasThem) {
    // Has an update hook, but one that leaves no journal entry; its created, enable and start
    // entries are cleared below.
    make("plain").addComponent<Recorder>(j, "plain");
    auto& a = make("a").addComponent<OnlyUpdate>(j, "a");
    make("late").addComponent<OnlyLate>(j);
    frames(3);
    j.calls.clear();
    frame();
    EXPECT_EQ(j.joined(), "a:update late");
    make("b").addComponent<OnlyUpdate>(j, "b");
    // Runs a frame with one component added and another disabled, so the later frames start from a
    // changed set.
    a.setEnabled(false);
    frame();
    j.calls.clear();
    a.setEnabled(true);
    frames(2);
    // Two frames of three calls. "a" comes before "b" although it was enabled last, and "late"
    // follows both although its object was made before "b", since late updates run after the
    // updates.
    EXPECT_EQ(j.joined(), "a:update b:update late a:update b:update late");
}

TEST_F(LifecycleTest, DestructionIsDeferredToEndOfFrameChildrenFirstAndHandlesEmpty) {
    auto& parent = make("p");
    auto& child = make("c", &parent);
    parent.addComponent<Recorder>(j, "p");
    auto& rc = child.addComponent<Recorder>(j, "c");
    frame();
    j.calls.clear();

    // Handles are taken while the objects live; the plain references may not be used after the
    // frame that destroys them.
    Handle<GameObject> hp = parent.handle();
    Handle<GameObject> hc = child.handle();
    Handle<Recorder> hr = rc.handle<Recorder>();
    parent.destroy();
    EXPECT_TRUE(hp);  // still there until the frame ends
    EXPECT_EQ(j.joined(), "");
    frame();
    // The two passes run in opposite directions: disable goes parent first, destroy goes child
    // first.
    EXPECT_EQ(j.joined(), "p:disable c:disable c:destroy p:destroy");
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    EXPECT_EQ(hr.get(), nullptr);
}

TEST_F(LifecycleTest, NeverCreatedComponentGetsNoDestroyHook) {
    auto& obj = make("a");
    // Switched off before the component is added, so created never runs and destroy has nothing to
    // pair with.
    obj.setActive(false);
    obj.addComponent<Recorder>(j, "a");
    obj.destroy();
    frame();
    EXPECT_EQ(j.joined(), "");
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    auto& obj = make("a");
    auto& r = obj.addComponent<Recorder>(j, "a");
    auto h = r.handle<Recorder>();
    r.destroy();
    frame();
    EXPECT_FALSE(h);
    EXPECT_EQ(obj.componentCount(), 0u);
    EXPECT_EQ(obj.getComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, FindsOnlyActiveObjectsOfAType) {
    auto& a = make("a");
    a.addComponent<Recorder>(j, "a");
    a.setActive(false);
    EXPECT_EQ(world().findObjectOfType<Recorder>(), nullptr);
    auto& b = make("b");
    auto& rb = b.addComponent<Recorder>(j, "b");
    EXPECT_EQ(world().findObjectOfType<Recorder>(), &rb);
    // Activity is read at the time of the search: switching "a" back on is enough for it to be
    // found again, making two.
    a.setActive(true);
    EXPECT_EQ(world().findObjectsOfType<Recorder>().size(), 2u);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPositionWhenAsked) {
    auto& p = make("p");
    p.transform().setPosition({2, 3});
    p.transform().setLocalScale({2, 2, 1});
    auto& c = make("c");
    c.transform().setPosition({4, 5});
    c.setParent(&p, true);
    EXPECT_NEAR(c.transform().position().x, 4, 1e-5);
    EXPECT_NEAR(c.transform().position().y, 5, 1e-5);
    // The local position is worked out from the kept world position: (4 - 2) / 2 = 1, and on y (5
    // - 3) / 2 = 1.
    EXPECT_NEAR(c.transform().localPosition().x, 1, 1e-5);
    // Local (1, 1) scaled by 2 is (2, 2); a quarter turn makes it (-2, 2), so the child lands at
    // (2 - 2, 3 + 2) = (0, 5).
    p.transform().setEulerAngles({0, 0, 90});
    EXPECT_NEAR(c.transform().position().x, 2 - 2 * 1, 1e-4);
    EXPECT_NEAR(c.transform().position().y, 3 + 2 * 1, 1e-4);
}

}  // namespace
