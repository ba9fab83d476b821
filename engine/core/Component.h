// Base of every behaviour attached to an object. The engine calls the hooks below; a
// component overrides the ones it needs. The full order is written down in GameObject.h.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/sequence/Routine.h"

namespace eng {

class GameObject;
class Transform;
class World;

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    // The component's own switch. Hooks run only while it is on and its object is active
    // in the hierarchy.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const { return live_; }
    bool hasStarted() const { return started_; }

    // Asks for destruction at the end of the frame.
    void destroy();
    bool isDestroyPending() const { return destroyPending_; }

    // Timed sequences owned by this component. They stop when stopped here, when the
    // object is deactivated, or when the component is destroyed.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Delayed calls. A named call runs the method registered under that name.
    void registerInvokable(std::string name, std::function<void()> method);
    void invoke(std::string_view name, float delaySeconds);
    void invokeRepeating(std::string_view name, float delaySeconds, float repeatSeconds);
    void invoke(std::function<void()> fn, float delaySeconds);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;

    std::weak_ptr<const void> lifeToken() const { return weak_from_this(); }
    template <class T>
    Handle<T> handle() { return Handle<T>::from(static_cast<T*>(this)); }

protected:
    // Lifecycle hooks, in the order the engine calls them.
    virtual void onCreated() {}       // once, when the object is first active in the hierarchy
    virtual void onEnable() {}        // each time it becomes active and enabled
    virtual void start() {}           // once, before its first frame hook
    // The base versions of the three per-step hooks mark that the class has none of its own,
    // so the world leaves the component out of that hook's walk from then on.
    virtual void fixedUpdate() { unhooked_ |= kNoFixedUpdate; }  // each physics step, before the physics world steps
    virtual void update() { unhooked_ |= kNoUpdate; }            // each frame
    virtual void lateUpdate() { unhooked_ |= kNoLateUpdate; }    // each frame, after sequences and tweens
    virtual void onDisable() {}       // each time it stops being active and enabled
    virtual void onDestroy() {}       // once, at destruction, if onCreated ran
    virtual void onAppPause(bool /*paused*/) {}
    virtual void onAppFocus(bool /*focused*/) {}
    virtual void onAppQuit() {}

private:
    friend class GameObject;
    friend class World;

    void attach(GameObject& owner) { owner_ = &owner; }
    void refreshLive();  // applies the enabled/active rule, calling onEnable / onDisable
    void ensureCreated();
    void runStart();
    void runDestroy();

    enum : unsigned char { kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4 };

    GameObject* owner_ = nullptr;  // the owner outlives its components
    unsigned char unhooked_ = 0;   // kNo* bits: per-step hooks the class does not override
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    std::vector<std::pair<std::string, std::function<void()>>> invokables_;
};

}  // namespace eng
