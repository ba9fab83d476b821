// Base of the scene-wide managers: one registered instance per type, reached through the
// static accessor I(). The instance registers itself in the running world's services when
// it is created and leaves them when destroyed; a second instance destroys its whole object
// when it is created. I() is null while no instance is registered (callers skip the call,
// as the game does when a manager is absent); it never searches the scene tree.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

template <class T>
class Singleton : public eng::Component {
public:
    // The registered instance of the running world, or null.
    static T* I() {
        eng::World* w = eng::World::current();
        return w ? w->services().find<T>() : nullptr;
    }

    bool _isPersistent = false;  // survive scene loads once registered

protected:
    // Called once on the instance that registers itself.
    virtual void OnRegisterInstance() {}
    // The derived class's own creation hook, run after registration (not on duplicates).
    virtual void Awake() {}

    void onCreated() final {
        T* self = static_cast<T*>(this);
        T* registered = world().services().template find<T>();
        if (!registered) {
            world().services().template provide<T>(*self);
            if (_isPersistent) world().dontDestroyOnLoad(gameObject());
            OnRegisterInstance();
        } else if (registered != self) {
            duplicate_ = true;
            gameObject().destroy();
            return;
        }
        Awake();
    }

    void onDestroy() override { world().services().template withdraw<T>(static_cast<T*>(this)); }

    bool isDuplicate() const { return duplicate_; }

private:
    bool duplicate_ = false;
};

}  // namespace game
