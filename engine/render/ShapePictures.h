// Pictures the renderer makes itself: anti-aliased white shapes (alpha is coverage),
// half-size copies for drawing pictures small without shimmering edges, and copies at an
// exact pixel size.
#pragma once

#include <memory>

#include <SDL.h>

namespace eng::shapes {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

SurfacePtr blank(int w, int h);  // ARGB8888, transparent
// Whether every pixel of `s` is fully opaque (a format without alpha always is).
bool opaque(const SDL_Surface* s);
SurfacePtr solid(int w, int h);  // opaque white
// `marginPx` is the gap between the shape and the picture's border: a picture painted
// at the size it is shown keeps the margin of its large level scaled down, so it covers
// what the large level resized would.
SurfacePtr circle(int size, float marginPx = 1);
SurfacePtr ring(int size, float thicknessFraction, float marginPx = 1);  // band width / radius
SurfacePtr roundedRect(int w, int h, float radiusPx);
// A copy at half the width and height (box filter on premultiplied colour), or null when
// the surface is already small.
SurfacePtr halve(SDL_Surface* s);
// A copy at exactly w x h (ARGB8888): an area average where it shrinks, linear where it
// grows, on premultiplied colour so transparent pixels do not darken the edges. Null for
// an empty size.
SurfacePtr resized(SDL_Surface* s, int w, int h);
// Puts `s` in the middle of a transparent square (emoji pictures are a little wider than
// high), converting it to ARGB8888.
SurfacePtr squared(SDL_Surface* s);

}  // namespace eng::shapes
