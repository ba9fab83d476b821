/*
 * Walks from an object up through its parents, turning each level's ten local floats into bit
 * patterns, which take() stores and matches() compares with a fresh walk.
 */
#include "engine/physics2d/TransformChainSnapshot.h"

#include <bit>

#include "engine/core/GameObject.h"

namespace eng {

// Bits, not values, so that equal snapshots always give bit-equal world values (-0 and 0
// differ).
TransformChainSnapshot::Level TransformChainSnapshot::levelOf(const GameObject& o) {
    const Transform& t = o.transform();
    Vec3 p = t.localPosition(), s = t.localScale();
    Quat q = t.localRotation();
    auto b = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    return {&o, {b(p.x), b(p.y), b(p.z), b(q.x), b(q.y), b(q.z), b(q.w), b(s.x), b(s.y), b(s.z)}};
}

bool TransformChainSnapshot::matches(const GameObject& obj) const {
    if (!valid_) return false;
    std::size_t i = 0;
    for (const GameObject* o = &obj; o; o = o->parent(), ++i)
        if (i == levels_.size() || levels_[i].object != o || levels_[i].bits != levelOf(*o).bits) return false;
    // The walk can also end early: with three levels stored and the second now a root, i stops at
    // 2 and the snapshot no longer holds.
    return i == levels_.size();
}

void TransformChainSnapshot::take(const GameObject& obj) {
    levels_.clear();
    for (const GameObject* o = &obj; o; o = o->parent()) levels_.push_back(levelOf(*o));
    valid_ = true;
}

}  // namespace eng
