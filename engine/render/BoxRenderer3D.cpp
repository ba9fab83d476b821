/*
 * Finds the nearest box along a ray by testing each active box in turn. Each test moves the ray
 * into the box's own frame, where the faces line up with the axes, and narrows one distance
 * interval axis by axis.
 */
#include "engine/render/BoxRenderer3D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

namespace {
// Slab test in the box's own frame; returns the entry distance along the ray.
std::optional<float> enter(const BoxRenderer3D& box, const Ray& ray) {
    const Transform& t = box.transform();
    Quat inv = t.rotation().inverse();
    Vec3 half = Vec3::scale(box.size, t.lossyScale()) * 0.5f;
    Vec3 o = inv.rotate(ray.origin - t.position());
    Vec3 d = inv.rotate(ray.direction);
    // Starting `lo` at 0 gives distance 0 for a ray that begins inside, and makes a box wholly
    // behind the origin miss, as its `hi` turns negative.
    float lo = 0, hi = 1e30f;
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float hs[3] = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    for (int a = 0; a < 3; ++a) {
        // A ray parallel to this pair of faces would divide by almost zero; it misses if outside
        // them, otherwise this axis sets no bound.
        if (std::fabs(ds[a]) < 1e-9f) {
            if (std::fabs(os[a]) > hs[a]) return std::nullopt;
            continue;
        }
        // For half size 0.5, origin -3 and direction 1, the ray enters at 2.5 and leaves at 3.5.
        float t1 = (-hs[a] - os[a]) / ds[a], t2 = (hs[a] - os[a]) / ds[a];
        if (t1 > t2) std::swap(t1, t2);
        lo = std::max(lo, t1);
        hi = std::min(hi, t2);
        if (lo > hi) return std::nullopt;
    }
    return lo;
}
}  // namespace

std::optional<BoxHit> raycastBoxes(const World& world, const Ray& ray) {
    std::optional<BoxHit> best;
    for (BoxRenderer3D* box : world.findObjectsOfType<BoxRenderer3D>()) {
        if (!box->isActiveAndEnabled()) continue;
        auto t = enter(*box, ray);
        if (!t || (best && *t >= best->distance)) continue;
        best = BoxHit{box->gameObject().handle(), ray.at(*t), *t};
    }
    return best;
}

}  // namespace eng
