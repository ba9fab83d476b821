// Base of the scene-wide managers: one registered instance per type, reached through the
// static accessor I(). A second instance destroys its whole object when it is created.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/base/Handle.h"
#include "engine/core/World.h"

namespace game {

template <class T>
class Singleton : public eng::Component {
public:
    // The registered instance; when there is none (or it was destroyed), searches the loaded
    // scenes for an active object of type T and keeps what it finds, which may be nothing.
    static T* I() {
        if (!m_Instance) {
            if (eng::World* w = eng::World::current()) m_Instance = eng::Handle<T>::from(w->findObjectOfType<T>());
        }
        return m_Instance.get();
    }

    bool _isPersistent = false;  // survive scene loads once registered

protected:
    // Called once on the instance that registers itself.
    virtual void OnRegisterInstance() {}
    // The derived class's own creation hook, run after registration (not on duplicates).
    virtual void Awake() {}

    void onCreated() final {
        T* self = static_cast<T*>(this);
        if (!m_Instance) {
            m_Instance = eng::Handle<T>::from(self);
            if (_isPersistent) world().dontDestroyOnLoad(gameObject());
            OnRegisterInstance();
        } else if (m_Instance.get() != self) {
            duplicate_ = true;
            gameObject().destroy();
            return;
        }
        Awake();
    }

    void onDestroy() override {
        if (m_Instance.get() == static_cast<T*>(this)) m_Instance.reset();
    }

    bool isDuplicate() const { return duplicate_; }

private:
    inline static eng::Handle<T> m_Instance;  // the registered instance of each type
    bool duplicate_ = false;
};

}  // namespace game
