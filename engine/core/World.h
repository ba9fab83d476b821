// The running engine: scenes and their objects, the clocks, input, timed sequences,
// tweens, the shared random generator and the subsystems that join the frame. tick() is
// the whole frame, in this order:
//   0. first frame only: scene loads and unloads asked for before it are carried out
//      (then their callbacks run), so the first frame drawn shows the first scene
//   1. input events are applied; systems' beginFrame; pause / focus notices go out
//   2. fixed steps (0.02 s of game time each, as many as the clock owes): fixedUpdate
//      hooks, then the systems' physics step, then their contact hooks
//   3. start hooks of components not started yet, then update hooks; systems' frame
//      (the pointer event system dispatches here)
//   4. timed sequences and delayed calls resume
//   5. tweens advance
//   6. lateUpdate hooks
//   7. systems render
//   8. end of frame: end-of-frame waits, systems' endOfFrame, deferred destruction,
//      asynchronous scene loads and unloads complete (then their callbacks run)
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Multicast.h"
#include "engine/core/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/sequence/SequenceRunner.h"
#include "engine/time/GameClock.h"
#include "engine/time/WallClock.h"

namespace eng {

class TweenManager;

class World {
public:
    explicit World(std::uint64_t seed = 0);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that is running now (the newest one alive). The static accessors of the
    // game's managers resolve through its services(); nothing else is process-wide.
    static World* current();

    GameClock& clock() { return clock_; }
    const GameClock& clock() const { return clock_; }
    WallClock& wallClock() { return wall_; }
    void setWallClock(WallClock c) { wall_ = c; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    SequenceRunner& sequences() { return sequences_; }
    TweenManager& tweens() { return *tweens_; }
    SceneManager& scenes() { return scenes_; }
    Platform& platform() { return *platform_; }
    AssetRegistry& assets() { return assets_; }
    ServiceRegistry& services() { return services_; }
    void setPlatform(std::unique_ptr<Platform> p) { platform_ = std::move(p); }

    // Objects. New objects go into the active scene (or under `parent`).
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    GameObject& createObjectIn(Scene& scene, std::string name);
    void destroy(GameObject& obj) { obj.destroy(); }
    // Moves a root object (or the root of its tree) into the scene that is never unloaded.
    void dontDestroyOnLoad(GameObject& obj);

    // Every active object of the loaded scenes with a component of type T, persistent
    // scene first, then the scenes in load order, depth first.
    template <class T>
    T* findObjectOfType() const {
        T* found = nullptr;
        forEachActiveObject([&](GameObject& o) {
            if (!found) found = o.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        forEachActiveObject([&](GameObject& o) {
            for (auto* c : o.getComponents<T>()) out.push_back(c);
            return true;
        });
        return out;
    }
    GameObject* find(std::string_view name) const;  // active objects only
    GameObject* findWithTag(std::string_view tag) const;

    // Subsystems joining the frame, called in the order added. The world owns them.
    template <class T, class... Args>
    T& addSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        systems_.push_back(std::move(s));
        return ref;
    }
    template <class T>
    T* system() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    // Calls `fn(T&)` for every system that is a T (for instance every SceneRaycaster).
    template <class T, class F>
    void forEachSystem(F&& fn) const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) fn(*t);
    }

    // One frame; `realDelta` is the real time since the previous frame.
    void tick(double realDelta);

    // App notices, delivered to every live component at the start of the next frame.
    void notifyPause(bool paused);
    void notifyFocus(bool focused);
    void notifyQuit();  // delivered at once
    bool quitRequested() const { return quitRequested_; }
    void requestQuit() { quitRequested_ = true; }

    // Destroys every scene and object now (hooks run). Called by the destructor.
    void shutdown();

    // Called by the core whenever a component goes live or stops being live, or objects
    // change their order in the tree: the frame's list of live components is then rebuilt.
    void liveSetChanged() { ++liveVersion_; }
    // Changes whenever liveSetChanged() is called, parents included, so what is looked up
    // up the tree can be kept until it changes.
    std::uint64_t liveVersion() const { return liveVersion_; }
    // Increases whenever a transform (or an ancestor of it) or an object's layer changes
    // anywhere in this world, so a system can tell in one comparison that nothing moved.
    // Each transform keeps the value of its last change (Transform::version()).
    std::uint64_t changeClock() const { return changeClock_; }
    std::uint64_t nextChangeStamp() { return ++changeClock_; }

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    template <class F>
    void forEachActiveObject(F&& f) const;
    void collectLive();
    void collectHooked();
    void runFixedSteps();
    void runFrameHooks();
    void runLateHooks();
    void endOfFrame();
    void destroyPending();
    void deliverAppNotices();
    void queueDestroy(GameObject& obj);
    void queueDestroy(Component& c);
    void adopt(Scene& scene, std::shared_ptr<GameObject> obj);

    GameClock clock_;
    WallClock wall_;
    Input input_;
    Random random_;
    SequenceRunner sequences_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Platform> platform_ = std::make_unique<Platform>();
    SceneManager scenes_;
    AssetRegistry assets_;
    ServiceRegistry services_;  // after the assets: services may hold assets, never the reverse
    std::vector<std::unique_ptr<WorldSystem>> systems_;

    std::vector<Component*> live_;  // the active and enabled components, in tree order
    std::uint64_t liveVersion_ = 0, liveBuilt_ = 0;
    // The live components that may have a fixedUpdate / update / lateUpdate of their own, in
    // tree order; rebuilt with live_, and again once a walk found a component without one.
    std::vector<Component*> fixedHooked_, updateHooked_, lateHooked_;
    std::uint64_t hookedBuilt_ = ~std::uint64_t(0);
    std::uint64_t startedBuilt_ = ~std::uint64_t(0);  // the live_ build whose components all started
    std::uint64_t changeClock_ = 0;
    bool liveValid_ = false;
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    std::vector<int> pauseNotices_, focusNotices_;  // 0/1 values in arrival order
    bool quitRequested_ = false;
    bool shutDown_ = false;
    bool ticked_ = false;  // a frame has begun
    World* previous_ = nullptr;
};

// The running world's service T, or null: the body of the game's static accessors.
template <class T>
T* currentService() {
    World* w = World::current();
    return w ? w->services().find<T>() : nullptr;
}

// A world-scoped event for a class's static event: one Multicast per (Tag, Args) in the
// running world, so listeners of one world never hear another's.
template <class Tag, class... Args>
Multicast<Args...>& worldEvent() {
    struct Holder {
        Multicast<Args...> event;
    };
    World* w = World::current();
    ENG_ASSERT(w, "a world event is raised or listened to with no world: create an eng::World first");
    return w->services().getOrCreate<Holder>().event;
}

template <class F>
void World::forEachActiveObject(F&& f) const {
    struct Walk {
        static bool visit(GameObject& o, F& fn) {
            if (!o.activeInHierarchy() || o.isDestroyed()) return true;
            if (!fn(o)) return false;
            for (std::size_t i = 0; i < o.childCount(); ++i)
                if (!visit(o.child(i), fn)) return false;
            return true;
        }
    };
    for (Scene* s : scenes_.loadedScenes())
        for (std::size_t i = 0; i < s->rootCount(); ++i)
            if (!Walk::visit(s->root(i), f)) return;
}

}  // namespace eng
