// A pool of components whose objects wait, inactive, under a root object of the pool's
// own; a member is activated when lent and parked again when returned. The root is made
// on first use (named after the pool asset) in the running world, under the parent set
// with SetParent or at the top of the active scene.
//
// Members are held as safe handles: one whose object died with its scene is dropped
// instead of lent.
#pragma once

#include <type_traits>

#include "engine/base/Assert.h"
#include "engine/base/Handle.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/pools/PoolSO.h"

namespace game {

// The object a member lives on: a component's, or the member itself when the pool lends
// whole objects (a transform pool: our transforms belong to their objects).
inline eng::GameObject& memberObject(eng::Component& c) { return c.gameObject(); }
inline eng::GameObject& memberObject(eng::GameObject& o) { return o; }
template <class T>
eng::Handle<T> memberHandle(T& member) {
    if constexpr (std::is_same_v<T, eng::GameObject>) return member.handle();
    else return member.template handle<T>();
}

template <class T>
class ComponentPoolSO : public PoolSO<eng::Handle<T>> {
    using Base = PoolSO<eng::Handle<T>>;

public:
    using Base::Request;
    using Base::Return;

    eng::GameObject& PoolRoot() {
        if (!_poolRoot) {
            eng::World* world = eng::World::current();
            ENG_ASSERT(world, "a component pool is used with no world: create an eng::World first");
            eng::GameObject& root = world->createObject(this->assetName(), _parent.get());
            _poolRoot = root.handle();
        }
        return *_poolRoot;
    }

    void SetParent(eng::GameObject* parent) {
        _parent = parent ? parent->handle() : eng::Handle<eng::GameObject>{};
        PoolRoot().setParent(parent);
    }

    // A live member, activated; a dead one found on the stack is skipped.
    eng::Handle<T> Request() override {
        eng::Handle<T> member;
        while (!member && !this->Available.empty()) member = Base::Request();
        if (!member) member = Create();
        ENG_ASSERT(member, "the pool's factory made no member: check what its Create() returns");
        memberObject(*member).setActive(true);
        return member;
    }
    T& RequestMember() { return *Request(); }

    void Return(eng::Handle<T> member) override {
        if (!member) return;
        park(*member);
        Base::Return(member);
    }
    void Return(T& member) { Return(memberHandle(member)); }

    void OnDisable() override {
        Base::OnDisable();
        if (_poolRoot) _poolRoot->destroy();
        _poolRoot.reset();
    }

protected:
    eng::Handle<T> Create() override {
        eng::Handle<T> member = Base::Create();
        if (member) park(*member);
        return member;
    }

private:
    void park(T& member) {
        memberObject(member).setParent(&PoolRoot());
        memberObject(member).setActive(false);
    }

    eng::Handle<eng::GameObject> _poolRoot;
    eng::Handle<eng::GameObject> _parent;
};

}  // namespace game
