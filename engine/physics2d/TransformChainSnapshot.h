// The local position, rotation and scale of an object and of each of its ancestors, as last
// seen. While they all read the same, bit for bit, every world value of the object is the
// same too, so the physics sync can tell that game code moved nothing without composing
// world values through the parent chain on every step.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

class TransformChainSnapshot {
public:
    // Whether `obj` and its ancestors are where take(obj) saw them.
    bool matches(const GameObject& obj) const;
    void take(const GameObject& obj);
    void forget() { valid_ = false; }

private:
    struct Level {
        const GameObject* object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    static Level levelOf(const GameObject& o);
    static bool same(const Level& a, const Level& b);

    bool valid_ = false;
    std::vector<Level> levels_;  // the object first, then up to its root
};

}  // namespace eng
