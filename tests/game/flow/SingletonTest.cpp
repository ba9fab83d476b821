// Scene-wide managers: one registered instance per type, duplicates destroy themselves,
// the accessor searches again after the instance is gone.
#include <gtest/gtest.h>

#include "game/flow/Singleton.h"
#include "tests/support/TestWorld.h"

namespace {

// Counts the creation and registration calls of a minimal manager while the tests add, disable and
// destroy its objects and compare what the accessor returns. Destruction takes effect at a frame,
// so the checks on removed objects come after frame().
class Manager : public game::Singleton<Manager> {
public:
    int awakes = 0;
    int registrations = 0;

protected:
    void Awake() override { ++awakes; }
    void OnRegisterInstance() override { ++registrations; }
};

class SingletonTest : public testing_world::TestWorld {
protected:
    void SetUp() override { makeScene(); }
};

TEST_F(SingletonTest, ASecondInstanceDestroysItsObjectAndTheFirstKeepsTheAccessor) {
    auto& first = make("first").addComponent<Manager>();
    auto& dupObj = make("second");
    auto& second = dupObj.addComponent<Manager>();
    // The handle can still be tested once the object is gone, which the reference cannot.
    auto dup = dupObj.handle();
    EXPECT_EQ(Manager::I(), &first);
    EXPECT_EQ(first.registrations, 1);
    EXPECT_EQ(second.registrations, 0);
    EXPECT_EQ(second.awakes, 0) << "a duplicate runs no creation code";
    frame();
    EXPECT_FALSE(dup);
    EXPECT_EQ(Manager::I(), &first);
}

TEST_F(SingletonTest, WithNoInstanceTheAccessorIsEmptyAndSearchesAgainLater) {
    EXPECT_EQ(Manager::I(), nullptr);
    auto& obj = make("late");
    obj.setActive(false);
    auto& m = obj.addComponent<Manager>();
    // An instance on an inactive object is not found; activating the object is enough to make it
    // the answer.
    EXPECT_EQ(Manager::I(), nullptr);
    obj.setActive(true);
    EXPECT_EQ(Manager::I(), &m);
    obj.destroy();
    frame();
    EXPECT_EQ(Manager::I(), nullptr);
}

}  // namespace
