// Contract checks stop the program at a programming error with a message naming the fix.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Handle.h"
#include "engine/core/World.h"

namespace {

struct Thing {
    int value = 7;
};

// Stays out of the services, so the lookup must fail; the message is expected to contain this
// type's name.
struct NeverInstalled {};

TEST(ContractDeathTest, DereferencingAnEmptyHandleStopsWithTheFix) {
    // This style runs the test program afresh for each death check instead of only forking, which
    // stays reliable when other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    eng::Handle<Thing> empty;
    EXPECT_DEATH((void)empty->value, "the Handle is empty .*test it first");
    EXPECT_DEATH((void)(*empty).value, "the Handle is empty");

    auto owner = std::make_shared<Thing>();
    eng::Handle<Thing> h(owner);
    EXPECT_EQ(h->value, 7) << "a live handle dereferences as before";
    // Dropping the last owner empties the handle, which does not keep its target alive. The
    // message then says "destroyed", unlike that of a handle that was never set.
    owner.reset();
    EXPECT_DEATH((void)h->value, "the Handle is empty .*destroyed");
}

TEST(ContractDeathTest, AMissingServiceNamesWhatToInstall) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    eng::World world;
    EXPECT_EQ(world.services().find<NeverInstalled>(), nullptr) << "finding never fails";
    // The expected text is a regular expression, hence the escaped parentheses.
    EXPECT_DEATH(world.services().require<NeverInstalled>("the contract test"),
                 "NeverInstalled is not in the world's services \\(needed by the contract test\\): install one with "
                 "world.services\\(\\).install<T>");
}

TEST(ContractDeathTest, AWorldEventNeedsAWorld) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A world left alive would let the call below succeed.
    ASSERT_EQ(eng::World::current(), nullptr);
    struct Tag;
    EXPECT_DEATH(eng::worldEvent<Tag>(), "create an eng::World first");
}

}  // namespace
