// The local position, rotation and scale of an object and of each of its ancestors, as last
// seen. While they all read the same, bit for bit, every world value of the object is the
// same too, so the physics sync can tell that game code moved nothing without composing
// world values through the parent chain on every step.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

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
        std::array<std::uint32_t, 10> bits;  // local position, rotation and scale
    };
    static Level levelOf(const GameObject& o);

    bool valid_ = false;
    std::vector<Level> levels_;  // the object first, then up to its root
};

}  // namespace eng
