// What a new tween belongs to: a target key (what killTweensOf matches, such as the
// Transform or the image it animates) and an optional owner object. A tween with an owner
// dies silently when the owner is destroyed and is killed (not completed) when the owner
// leaves the active hierarchy. A Transform or a component gives both at once; a bare
// pointer gives only the key.
#pragma once

#include <cstddef>

namespace eng {

class Component;
class GameObject;
class Transform;

struct TweenTarget {
    const void* key = nullptr;
    GameObject* owner = nullptr;  // read when the tween is made, never kept

    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}                               // NOLINT: no target
    TweenTarget(const void* k) : key(k) {}                       // NOLINT: key only
    TweenTarget(const void* k, GameObject& o) : key(k), owner(&o) {}
    TweenTarget(const Transform& t);                             // NOLINT: key and owner
    TweenTarget(const Component& c);                             // NOLINT: key and owner
};

}  // namespace eng
