#include "engine/physics2d/TransformChainSnapshot.h"

#include <cstring>

#include "engine/core/GameObject.h"

namespace eng {

TransformChainSnapshot::Level TransformChainSnapshot::levelOf(const GameObject& o) {
    const Transform& t = o.transform();
    return {&o, t.localPosition(), t.localRotation(), t.localScale()};
}

// Bitwise, so that equal snapshots always give bit-equal world values (-0 and 0 differ).
bool TransformChainSnapshot::same(const Level& a, const Level& b) {
    return a.object == b.object && std::memcmp(&a.position, &b.position, sizeof a.position) == 0 &&
           std::memcmp(&a.rotation, &b.rotation, sizeof a.rotation) == 0 &&
           std::memcmp(&a.scale, &b.scale, sizeof a.scale) == 0;
}

bool TransformChainSnapshot::matches(const GameObject& obj) const {
    if (!valid_) return false;
    std::size_t i = 0;
    for (const GameObject* o = &obj; o; o = o->parent(), ++i)
        if (i == levels_.size() || !same(levels_[i], levelOf(*o))) return false;
    return i == levels_.size();
}

void TransformChainSnapshot::take(const GameObject& obj) {
    levels_.clear();
    for (const GameObject* o = &obj; o; o = o->parent()) levels_.push_back(levelOf(*o));
    valid_ = true;
}

}  // namespace eng
