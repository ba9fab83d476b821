#include "engine/render/ShapePictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace eng::shapes {

namespace {
std::uint32_t* row(SDL_Surface* s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
}

// Coverage of a pixel from the signed distance (pixels) of its centre to the edge. The
// rounding is lround's (v is never negative), without its call.
std::uint32_t whiteAt(float distance) {
    float v = std::clamp(0.5f - distance, 0.0f, 1.0f) * 255;
    return (std::uint32_t(double(v) + 0.5) << 24) | 0x00FFFFFFu;
}

// std::hypot for floats, inline: the sum of squares in double and its root rounded to
// float, as glibc computes hypotf, so the pictures come out the same.
float length(float x, float y) { return float(std::sqrt(double(x) * double(x) + double(y) * double(y))); }

template <class F>
SurfacePtr paint(int w, int h, F&& distance) {
    SurfacePtr s = blank(w, h);
    if (!s) return s;
    for (int y = 0; y < h; ++y) {
        std::uint32_t* r = row(s.get(), y);
        for (int x = 0; x < w; ++x) r[x] = whiteAt(distance(float(x) + 0.5f, float(y) + 0.5f));
    }
    return s;
}

// How destination pixels along one axis gather source pixels: taps[first[i] .. first[i+1]).
struct AxisTaps {
    std::vector<int> first;
    std::vector<int> index;
    std::vector<float> weight;

    void add(int i, float w) {
        index.push_back(i);
        weight.push_back(w);
    }
};

// Shrinking: each destination pixel averages the source span it covers. Growing: a tent
// between the two nearest source centres, clamped at the borders so edges stay hard.
AxisTaps axisTaps(int from, int to) {
    AxisTaps t;
    float scale = float(from) / float(to);
    for (int i = 0; i < to; ++i) {
        t.first.push_back(int(t.index.size()));
        if (scale >= 1) {
            float a = float(i) * scale, b = a + scale;
            for (int j = int(std::floor(a)); j < std::min(from, int(std::ceil(b))); ++j)
                t.add(j, (std::min(b, float(j + 1)) - std::max(a, float(j))) / scale);
        } else {
            float c = std::clamp((float(i) + 0.5f) * scale - 0.5f, 0.0f, float(from - 1));
            int j = std::min(int(c), from - 1);
            float f = c - float(j);
            t.add(j, 1 - f);
            if (j + 1 < from) t.add(j + 1, f);
        }
    }
    t.first.push_back(int(t.index.size()));
    return t;
}

using Premultiplied = std::array<float, 4>;  // a, r*a, g*a, b*a

Premultiplied premultiply(std::uint32_t p) {
    float a = float(p >> 24);
    return {a, float((p >> 16) & 0xFF) * a, float((p >> 8) & 0xFF) * a, float(p & 0xFF) * a};
}

std::uint32_t straight(const Premultiplied& c) {
    if (c[0] <= 0.5f) return 0;
    // lround's rounding (the values are never negative), without its call.
    auto ch = [&](float v) { return std::min<std::uint32_t>(255, std::uint32_t(double(std::max(v, 0.0f)) + 0.5)); };
    return (ch(c[0]) << 24) | (ch(c[1] / c[0]) << 16) | (ch(c[2] / c[0]) << 8) | ch(c[3] / c[0]);
}
}  // namespace

SurfacePtr solid(int w, int h) {
    SurfacePtr s = blank(w, h);
    if (s) SDL_FillRect(s.get(), nullptr, 0xFFFFFFFFu);
    return s;
}

SurfacePtr blank(int w, int h) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888));
}

bool opaque(const SDL_Surface* s) {
    if (!s) return false;
    if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format)) return true;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;  // not worth a check
    for (int y = 0; y < s->h; ++y) {
        const auto* r = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((r[x] >> 24) != 0xFF) return false;
    }
    return true;
}

SurfacePtr circle(int size, float marginPx) {
    float c = float(size) * 0.5f, r = c - marginPx;
    return paint(size, size, [&](float x, float y) { return length(x - c, y - c) - r; });
}

SurfacePtr ring(int size, float thicknessFraction, float marginPx) {
    float c = float(size) * 0.5f, r = c - marginPx, inner = r * (1.0f - thicknessFraction);
    return paint(size, size, [&](float x, float y) {
        float d = length(x - c, y - c);
        return std::max(d - r, inner - d);
    });
}

SurfacePtr roundedRect(int w, int h, float radiusPx) {
    // The straight edges lie on the picture's border, so scaled-up sides stay sharp.
    float hx = float(w) * 0.5f, hy = float(h) * 0.5f;
    float r = std::min({radiusPx, hx, hy});
    return paint(w, h, [&](float x, float y) {
        float qx = std::fabs(x - float(w) * 0.5f) - (hx - r);
        float qy = std::fabs(y - float(h) * 0.5f) - (hy - r);
        float outside = length(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    });
}

SurfacePtr halve(SDL_Surface* src) {
    if (!src || src->w < 16 || src->h < 16) return nullptr;
    SurfacePtr s = blank(src->w / 2, src->h / 2);
    if (!s) return s;
    for (int y = 0; y < s->h; ++y) {
        std::uint32_t* out = row(s.get(), y);
        const std::uint32_t* a = row(src, 2 * y);
        const std::uint32_t* b = row(src, 2 * y + 1);
        for (int x = 0; x < s->w; ++x) {
            std::uint32_t px[4] = {a[2 * x], a[2 * x + 1], b[2 * x], b[2 * x + 1]};
            std::uint32_t sa = 0, sr = 0, sg = 0, sb = 0;
            for (std::uint32_t p : px) {
                std::uint32_t al = p >> 24;
                sa += al;
                sr += ((p >> 16) & 0xFF) * al;
                sg += ((p >> 8) & 0xFF) * al;
                sb += (p & 0xFF) * al;
            }
            if (sa == 0) {
                out[x] = 0;
                continue;
            }
            out[x] = ((sa / 4) << 24) | ((sr / sa) << 16) | ((sg / sa) << 8) | (sb / sa);
        }
    }
    return s;
}

SurfacePtr resized(SDL_Surface* src, int w, int h) {
    if (!src || w <= 0 || h <= 0) return nullptr;
    SurfacePtr converted;
    if (src->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) return nullptr;
        src = converted.get();
    }
    AxisTaps xs = axisTaps(src->w, w), ys = axisTaps(src->h, h);
    // Rows first: every source row shrunk or grown to w pixels, then columns.
    std::vector<Premultiplied> rows(std::size_t(src->h) * std::size_t(w));
    std::vector<Premultiplied> in(std::size_t(src->w));  // one source row, premultiplied once
    for (int y = 0; y < src->h; ++y) {
        const std::uint32_t* pixels = row(src, y);
        for (int x = 0; x < src->w; ++x) in[std::size_t(x)] = premultiply(pixels[x]);
        for (int x = 0; x < w; ++x) {
            Premultiplied sum{};
            for (int k = xs.first[std::size_t(x)]; k < xs.first[std::size_t(x) + 1]; ++k) {
                const Premultiplied& p = in[std::size_t(xs.index[std::size_t(k)])];
                for (int c = 0; c < 4; ++c) sum[std::size_t(c)] += p[std::size_t(c)] * xs.weight[std::size_t(k)];
            }
            rows[std::size_t(y) * std::size_t(w) + std::size_t(x)] = sum;
        }
    }
    SurfacePtr s = blank(w, h);
    if (!s) return s;
    // Then columns, a whole output row at a time (each pixel sums its taps in the same
    // order as one at a time would, so the result is the same, only sooner).
    std::vector<Premultiplied> sums(static_cast<std::size_t>(w), Premultiplied{});
    for (int y = 0; y < h; ++y) {
        std::fill(sums.begin(), sums.end(), Premultiplied{});
        for (int k = ys.first[std::size_t(y)]; k < ys.first[std::size_t(y) + 1]; ++k) {
            const Premultiplied* from = &rows[std::size_t(ys.index[std::size_t(k)]) * std::size_t(w)];
            float weight = ys.weight[std::size_t(k)];
            for (std::size_t x = 0; x < std::size_t(w); ++x)
                for (std::size_t c = 0; c < 4; ++c) sums[x][c] += from[x][c] * weight;
        }
        std::uint32_t* out = row(s.get(), y);
        for (int x = 0; x < w; ++x) out[x] = straight(sums[std::size_t(x)]);
    }
    return s;
}

SurfacePtr squared(SDL_Surface* src) {
    if (!src) return nullptr;
    int side = std::max(src->w, src->h);
    SurfacePtr s = blank(side, side);
    if (!s) return s;
    SDL_Rect at{(side - src->w) / 2, (side - src->h) / 2, src->w, src->h};
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(src, nullptr, s.get(), &at);
    return s;
}

}  // namespace eng::shapes
