/*
 * Exercises a pool of sound emitters together with the factory that makes its members. The fixture
 * takes both from the world's assets and connects them before each test, because the pool needs
 * its factory to create an emitter. The tests then follow emitters as they are prewarmed, lent and
 * returned, and check where parked ones sit in the scene.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/audio/SoundEmitterPool.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace game;

class PoolTest : public testing_world::TestWorld {
protected:
    void SetUp() override {
        makeScene();
        pool._factory = &factory;
    }
    SoundEmitterFactorySO& factory = world().assets().get<SoundEmitterFactorySO>("EmitterFactory");
    SoundEmitterPoolSO& pool = world().assets().get<SoundEmitterPoolSO>("EmitterPool");
};

TEST_F(PoolTest, PrewarmingTwiceWarnsAndAddsNothing) {
    pool.Prewarm(3);
    pool.Prewarm(3);
    EXPECT_EQ(pool.Available.size(), 3u);
    EXPECT_TRUE(log().contains(eng::LogLevel::Warning, "Pool EmitterPool has already been prewarmed."));
}

TEST_F(PoolTest, AnEmptyPoolCreatesAnActiveMemberAndParksItInactiveUnderItsRootOnReturn) {
    SoundEmitter& e = pool.RequestMember();
    EXPECT_TRUE(e.gameObject().activeInHierarchy());
    pool.Return(e);
    EXPECT_FALSE(e.gameObject().activeSelf());
    EXPECT_EQ(e.gameObject().parent(), &pool.PoolRoot());
}

// Members come back in stack order: a and then b are returned, so b is lent first and a second.
TEST_F(PoolTest, TheLastReturnedIsLentFirst) {
    pool.Prewarm(2);
    SoundEmitter& a = pool.RequestMember();
    SoundEmitter& b = pool.RequestMember();
    pool.Return(a);
    pool.Return(b);
    EXPECT_EQ(&pool.RequestMember(), &b);
    EXPECT_EQ(&pool.RequestMember(), &a);
}

TEST_F(PoolTest, SetParentMakesTheRootAtOnceUnderTheParent) {
    auto& manager = make("AudioManager");
    pool.SetParent(&manager);
    EXPECT_EQ(pool.PoolRoot().parent(), &manager);
    EXPECT_EQ(manager.childCount(), 1u);
}

TEST_F(PoolTest, OnlyItsOwnFactoryClassIsTaken) {
    struct OtherFactory : FactorySO<eng::Handle<SoundEmitter>> {
        eng::Handle<SoundEmitter> Create() override { return {}; }
    } other;
    // The other factory makes the same kind of handle but is not a SoundEmitterFactorySO. Refusing
    // it also clears the factory set in SetUp, so Factory() becomes null.
    pool.SetFactory(&other);
    EXPECT_EQ(pool.Factory(), nullptr);
    pool.SetFactory(&factory);
    EXPECT_EQ(pool.Factory(), &factory);
}

}  // namespace
