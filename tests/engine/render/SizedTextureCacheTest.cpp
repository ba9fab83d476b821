// The exact-size cache: copies are made only for sizes that hold, stay within their pixel
// budget, and never lose a copy that the current frame draws.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/SizedTextureCache.h"

using namespace eng;
using Lookup = SizedTextureCache::Lookup;

namespace {

class SizedTextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_TRUE(renderer_);
    }
    void TearDown() override {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    Texture make(int w, int h) {
        return Texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h), w, h);
    }
    // Asks for `key` in `frame` and stores a copy when the cache says to.
    Lookup ask(SizedTextureCache& cache, SizedTextureCache::Key key, std::uint64_t frame, bool stable = false) {
        const Texture* found = nullptr;
        Lookup l = cache.lookup(key, frame, found, stable);
        if (l == Lookup::Make) cache.insert(key, make(key.width, key.height), frame);
        if (l == Lookup::Hit) {
            EXPECT_EQ(found->width(), key.width);
        }
        return l;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(SizedTextureCacheTest, CopyIsMadeOnceASizeHoldsForTwoFrames) {
    SizedTextureCache cache;
    EXPECT_EQ(ask(cache, {1, 40, 40}, 1), Lookup::Pending);
    EXPECT_EQ(ask(cache, {1, 40, 40}, 1), Lookup::Pending);  // twice in one frame is not steady
    EXPECT_EQ(ask(cache, {1, 40, 40}, 2), Lookup::Make);
    EXPECT_EQ(ask(cache, {1, 40, 40}, 2), Lookup::Hit);
    EXPECT_EQ(ask(cache, {1, 40, 40}, 9), Lookup::Hit);
    EXPECT_EQ(ask(cache, {2, 40, 40}, 9), Lookup::Pending);  // another picture, same size
    EXPECT_EQ(cache.copies(), 1u);
    EXPECT_EQ(cache.pixels(), 1600u);
}

// A size known to hold is made on first sight, within the budget all the same.
TEST_F(SizedTextureCacheTest, StableSizeIsMadeAtOnceWithinTheBudget) {
    SizedTextureCache cache({1000, 16});
    EXPECT_EQ(ask(cache, {1, 20, 20}, 1, true), Lookup::Make);
    EXPECT_EQ(ask(cache, {1, 20, 20}, 1), Lookup::Hit);
    EXPECT_EQ(ask(cache, {2, 30, 30}, 1, true), Lookup::Pending);  // 900 more would not fit beside this frame's 400
    EXPECT_EQ(ask(cache, {3, 40, 40}, 2, true), Lookup::Pending);  // larger than the whole budget
    EXPECT_EQ(cache.copies(), 1u);
}

TEST_F(SizedTextureCacheTest, SizeChangingEveryFrameMakesNoCopy) {
    SizedTextureCache cache;
    for (std::uint64_t f = 1; f < 60; ++f) EXPECT_EQ(ask(cache, {1, int(10 + f), int(10 + f)}, f), Lookup::Pending);
    EXPECT_EQ(cache.copies(), 0u);
    // A size seen again only after a gap is not steady either.
    EXPECT_EQ(ask(cache, {1, 20, 20}, 70), Lookup::Pending);
}

TEST_F(SizedTextureCacheTest, BudgetEvictsTheLeastRecentlyUsedButNotThisFrames) {
    SizedTextureCache cache(SizedTextureCache::Limits{3 * 100, 64});
    for (int id = 1; id <= 3; ++id) {
        ask(cache, {std::uint64_t(id), 10, 10}, std::uint64_t(id));
        ask(cache, {std::uint64_t(id), 10, 10}, std::uint64_t(id) + 1);
    }
    ASSERT_EQ(cache.copies(), 3u);
    ask(cache, {1, 10, 10}, 5);  // 1 is now newer than 2
    EXPECT_EQ(ask(cache, {4, 10, 10}, 5), Lookup::Pending);
    EXPECT_EQ(ask(cache, {4, 10, 10}, 6), Lookup::Make);
    EXPECT_EQ(cache.copies(), 3u);
    EXPECT_EQ(cache.pixels(), 300u);
    EXPECT_EQ(ask(cache, {1, 10, 10}, 6), Lookup::Hit);
    EXPECT_EQ(ask(cache, {3, 10, 10}, 6), Lookup::Hit);
    EXPECT_EQ(ask(cache, {2, 10, 10}, 6), Lookup::Pending);  // the evicted one
    // Everything in the budget is drawn this frame: no room, and nothing is dropped.
    for (std::uint64_t id : {1, 3, 4}) EXPECT_EQ(ask(cache, {id, 10, 10}, 7), Lookup::Hit);
    EXPECT_EQ(ask(cache, {2, 10, 10}, 7), Lookup::Pending);
    EXPECT_EQ(cache.copies(), 3u);
    // Larger than the whole budget: never made.
    ask(cache, {5, 20, 20}, 8);
    EXPECT_EQ(ask(cache, {5, 20, 20}, 9), Lookup::Pending);
}

TEST_F(SizedTextureCacheTest, UnusedCopiesAreReleased) {
    SizedTextureCache cache;
    ask(cache, {1, 8, 8}, 1);
    ask(cache, {1, 8, 8}, 2);
    ask(cache, {2, 8, 8}, 100);
    ask(cache, {2, 8, 8}, 101);
    ASSERT_EQ(cache.copies(), 2u);
    cache.releaseUnused(120, 50);
    EXPECT_EQ(cache.copies(), 1u);
    EXPECT_EQ(ask(cache, {2, 8, 8}, 121), Lookup::Hit);
    cache.releaseUnused(200, 50);
    EXPECT_EQ(cache.copies(), 0u);
    EXPECT_EQ(cache.pixels(), 0u);
}

}  // namespace
