// The world's services: owned entries, components that leave when destroyed, and two
// worlds that never share an entry.
#include <gtest/gtest.h>

#include "engine/core/ServiceRegistry.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

namespace {

// Checks that services are looked up by type within one world, and that services and events of one
// world stay apart from those of another. Entries come in three ways here: a component providing
// itself, a value created on first request, and a shared object installed by the caller.
struct Counter {
    int n = 0;
};

class Provider : public eng::Component {
protected:
    // Runs inside addComponent on an active object, so the service can be found before any frame.
    void onCreated() override { world().services().provide<Provider>(*this); }
};

class ServiceRegistryTest : public testing_world::TestWorld {};

TEST_F(ServiceRegistryTest, AProvidedComponentReadsAsGoneOnceDestroyed) {
    makeScene();
    auto& o = make("Provider");
    auto& p = o.addComponent<Provider>();
    EXPECT_EQ(world().services().find<Provider>(), &p);
    EXPECT_EQ(eng::currentService<Provider>(), &p);
    o.destroy();
    frame();
    EXPECT_EQ(world().services().find<Provider>(), nullptr);
}

TEST_F(ServiceRegistryTest, EntriesAndEventsBelongToOneWorld) {
    world().services().getOrCreate<Counter>().n = 5;
    bool heardHere = false;
    // Never defined: the type serves only to tell this event from others.
    struct Tag;
    auto here = eng::worldEvent<Tag>().add([&] { heardHere = true; });
    {
        eng::World other;  // the newest world is the current one while it lives
        EXPECT_EQ(eng::World::current(), &other);
        EXPECT_EQ(other.services().getOrCreate<Counter>().n, 0) << "a fresh world starts from fresh values";
        // The same expression now reaches the event of the inner world, because it goes by the
        // current world at the time of the call.
        eng::worldEvent<Tag>().raise();
        EXPECT_FALSE(heardHere) << "another world's listeners hear nothing";
    }
    EXPECT_EQ(eng::World::current(), &world());
    EXPECT_EQ(world().services().getOrCreate<Counter>().n, 5);
    eng::worldEvent<Tag>().raise();
    EXPECT_TRUE(heardHere);
}

TEST_F(ServiceRegistryTest, InstallingAgainReplacesAndWithdrawOnlyRemovesItsOwnEntry) {
    // Both objects stay alive through the test, so their addresses differ and can tell the entries
    // apart.
    auto first = std::make_shared<Counter>();
    auto second = std::make_shared<Counter>();
    world().services().install<Counter>(first);
    world().services().install<Counter>(second);
    EXPECT_EQ(world().services().find<Counter>(), second.get());
    // The entry now holds the second object, so the pointer does not match and nothing is removed.
    world().services().withdraw<Counter>(first.get());
    EXPECT_EQ(world().services().find<Counter>(), second.get()) << "a stale owner leaving takes nothing with it";
    world().services().withdraw<Counter>(second.get());
    EXPECT_EQ(world().services().find<Counter>(), nullptr);
}

}  // namespace
