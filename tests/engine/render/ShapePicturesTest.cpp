// Exact-size copies of pictures: coverage and colour survive shrinking and growing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/render/ShapePictures.h"

using namespace eng;

namespace {

std::uint32_t pixel(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch)[x];
}

// A circle tinted one colour: every pixel is that colour, only coverage varies.
shapes::SurfacePtr tintedCircle(int size, std::uint32_t rgb) {
    auto s = shapes::circle(size);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            auto* p = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch) + x;
            *p = (*p & 0xFF000000u) | rgb;
        }
    return s;
}

struct Resize {
    int from, w, h;
};

class ResizedTest : public ::testing::TestWithParam<Resize> {};

TEST_P(ResizedTest, KeepsCoverageAndNeverDarkensEdges) {
    auto [from, w, h] = GetParam();
    auto src = tintedCircle(from, 0x3366CC);
    auto out = shapes::resized(src.get(), w, h);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->w, w);
    ASSERT_EQ(out->h, h);
    double alpha = 0, srcAlpha = 0;
    for (int y = 0; y < from; ++y)
        for (int x = 0; x < from; ++x) srcAlpha += double(pixel(src.get(), x, y) >> 24) / 255.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = pixel(out.get(), x, y);
            alpha += double(p >> 24) / 255.0;
            // Averaging with transparent neighbours must not pull the colour towards black.
            if ((p >> 24) > 8) {
                EXPECT_NEAR(double((p >> 16) & 0xFF), 0x33, 1) << x << "," << y;
                EXPECT_NEAR(double(p & 0xFF), 0xCC, 1) << x << "," << y;
            }
        }
    // The shape covers the same share of its box, shrunk or grown.
    EXPECT_NEAR(alpha / (double(w) * h), srcAlpha / (double(from) * from), 0.015);
    EXPECT_EQ(pixel(out.get(), w / 2, h / 2) >> 24, 255u);  // the middle stays solid
    EXPECT_LT(pixel(out.get(), 0, 0) >> 24, 40u);           // the corner stays clear
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResizedTest,
                         ::testing::Values(Resize{512, 43, 43}, Resize{136, 48, 48}, Resize{64, 63, 63},
                                           Resize{64, 200, 200}, Resize{128, 90, 40}));

TEST(Resized, GrownSquareKeepsHardEdges) {
    auto out = shapes::resized(shapes::solid(8, 8).get(), 37, 21);
    ASSERT_TRUE(out);
    for (int y : {0, 10, 20})
        for (int x : {0, 18, 36}) EXPECT_EQ(pixel(out.get(), x, y), 0xFFFFFFFFu) << x << "," << y;
}

TEST(Resized, EmptySizeGivesNothing) {
    auto src = shapes::solid(8, 8);
    EXPECT_FALSE(shapes::resized(src.get(), 0, 5));
    EXPECT_FALSE(shapes::resized(nullptr, 5, 5));
}

}  // namespace
