/*
 * Runs a world's frames and keeps track of which objects and components take part in them.
 * liveSetChanged raises liveVersion_; collectLive compares it with the version last built and
 * refills live_ when they differ, and collectHooked sorts that list into one list per frame hook.
 * The update phases walk these lists instead of the object tree. Destruction asked for through
 * queueDestroy waits, as handles, until destroyPending carries it out. The constructor, destructor
 * and tick pass g_current between worlds, so static accessors reach the right one.
 */
#include "engine/core/World.h"

#include "engine/platform/Log.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {
World* g_current = nullptr;  // the running world; see World::current()
}

World* World::current() { return g_current; }

World::World(std::uint64_t seed)
    : random_(seed),
      sequences_(clock_),
      tweens_(std::make_unique<TweenManager>(clock_)),
      scenes_(*this) {
    // Remembered so the destructor can hand the role back: build A, then B, and current() gives B
    // until B is destroyed, then A.
    previous_ = g_current;
    g_current = this;
}

World::~World() {
    shutdown();
    if (g_current == this) g_current = previous_;
}

void World::shutdown() {
    if (shutDown_) return;
    // Set before any hook runs, so a nested call, or the destructor's call after an explicit
    // shutdown, returns at once.
    shutDown_ = true;
    for (auto& s : systems_) s->shutdown();
    scenes_.unloadAll();
    sequences_.clear();
    tweens_->killAll(false);
    // The systems are told first but freed only here, so hooks run by the scene unload can still
    // look them up through system().
    systems_.clear();
    assets_.clear();
}

GameObject& World::createObject(std::string name, GameObject* parent) {
    // A destroyed parent counts as none: the object then becomes a root of the active scene, or of
    // the persistent scene when none is active.
    if (parent && !parent->isDestroyed()) {
        auto obj = std::make_shared<GameObject>(*this, std::move(name));
        // Taken before the move below empties `obj`; the object itself stays where it is on the
        // heap, so the reference remains good.
        GameObject& ref = *obj;
        obj->parent_ = parent;
        obj->scene_ = parent->scene_;
        parent->children_.push_back(std::move(obj));
        ref.refreshHierarchy(parent->activeInHierarchy());
        return ref;
    }
    Scene* scene = scenes_.activeScene();
    return createObjectIn(scene ? *scene : scenes_.persistentScene(), std::move(name));
}

GameObject& World::createObjectIn(Scene& scene, std::string name) {
    auto obj = std::make_shared<GameObject>(*this, std::move(name));
    GameObject& ref = *obj;
    adopt(scene, std::move(obj));
    return ref;
}

// Makes the scene the owner of `obj` as a root. A root has no parent that could switch it off,
// hence the `true` given to refreshHierarchy.
void World::adopt(Scene& scene, std::shared_ptr<GameObject> obj) {
    GameObject& ref = *obj;
    ref.scene_ = &scene;
    ref.parent_ = nullptr;
    scene.roots_.push_back(std::move(obj));
    ref.refreshHierarchy(true);
}

void World::dontDestroyOnLoad(GameObject& obj) {
    GameObject* root = &obj;
    while (root->parent()) root = root->parent();
    Scene& target = scenes_.persistentScene();
    if (root->scene_ == &target) return;
    // Holds the tree alive between leaving its old owner and joining the persistent scene's roots.
    auto self = root->detach();
    if (!self) return;
    // Each object stores its own scene pointer, so the whole tree is rewritten, not just the root.
    struct Rehome {
        static void run(GameObject& o, Scene* s) {
            o.scene_ = s;
            for (auto& c : o.children_) run(*c, s);
        }
    };
    Rehome::run(*root, &target);
    target.roots_.push_back(std::move(self));
    // live_ is filled scene by scene, so changing scene changes the order even though no component
    // was switched on or off.
    liveSetChanged();
}

GameObject* World::find(std::string_view name) const {
    GameObject* found = nullptr;
    // Returning false ends the walk, so among objects of the same name the first in tree order
    // wins; with no match the result is null.
    forEachActiveObject([&](GameObject& o) {
        if (o.name() == name) found = &o;
        return found == nullptr;
    });
    return found;
}

GameObject* World::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    forEachActiveObject([&](GameObject& o) {
        if (o.tag() == tag) found = &o;
        return found == nullptr;
    });
    return found;
}

// A handle, unlike a pointer, reads empty once its target is gone, so queueing the same object
// twice does no harm.
void World::queueDestroy(GameObject& obj) { destroyObjects_.push_back(obj.handle()); }
void World::queueDestroy(Component& c) { destroyComponents_.push_back(c.handle<Component>()); }

void World::notifyPause(bool paused) { pauseNotices_.push_back(paused ? 1 : 0); }
void World::notifyFocus(bool focused) { focusNotices_.push_back(focused ? 1 : 0); }

void World::notifyQuit() {
    quitRequested_ = true;
    collectLive();
    for (Component* c : live_) c->onAppQuit();
}

// Every active and enabled component of the loaded scenes, in tree order. The list is
// rebuilt only when a component went live or stopped being live, or the tree order changed
// (see liveSetChanged), so steady frames walk nothing.
void World::collectLive() {
    // Both counters start at 0, so liveValid_ is what forces the very first build.
    if (liveBuilt_ == liveVersion_ && liveValid_) return;
    liveBuilt_ = liveVersion_;
    liveValid_ = true;
    live_.clear();
    struct Walk {
        static void visit(GameObject& o, std::vector<Component*>& out) {
            // Stops at the whole subtree: nothing below an inactive or destroyed object is
            // collected.
            if (!o.activeInHierarchy_ || o.destroyed_) return;
            for (auto& c : o.components_)
                if (c->live_) out.push_back(c.get());
            for (auto& ch : o.children_) visit(*ch, out);
        }
    };
    for (auto& s : scenes_.scenes_)
        if (s->loaded_)
            for (auto& r : s->roots_) Walk::visit(*r, live_);
}

void World::collectHooked() {
    collectLive();
    // A walk that finds a missing hook sets hookedBuilt_ to all ones, which no longer matches
    // liveBuilt_, so the lists are refilled here although live_ is unchanged.
    if (hookedBuilt_ == liveBuilt_) return;
    hookedBuilt_ = liveBuilt_;
    fixedHooked_.clear();
    updateHooked_.clear();
    lateHooked_.clear();
    for (Component* c : live_) {
        if (!(c->unhooked_ & Component::kNoFixedUpdate)) fixedHooked_.push_back(c);
        if (!(c->unhooked_ & Component::kNoUpdate)) updateHooked_.push_back(c);
        if (!(c->unhooked_ & Component::kNoLateUpdate)) lateHooked_.push_back(c);
    }
}

namespace {
// Calls `hook` on each live, started component of `list`; `hook` tells whether the component
// turned out to have no such hook of its own. Returns whether one did, so the lists are
// rebuilt without it.
template <class Hook>
bool walkHook(const std::vector<Component*>& list, Hook hook) {
    // Gathered with |=, which makes the call each time; a short-circuiting || would skip the hooks
    // after the first component found without one.
    bool pruned = false;
    for (Component* c : list)
        if (c->isActiveAndEnabled() && c->hasStarted()) pruned |= hook(*c);
    return pruned;
}
}  // namespace

void World::deliverAppNotices() {
    if (pauseNotices_.empty() && focusNotices_.empty()) return;
    collectLive();
    // The list is not rebuilt between notices, so live_ is tested again for components that an
    // earlier notice switched off. Pause notices all go out before focus notices, whatever their
    // order of arrival.
    for (int p : pauseNotices_)
        for (Component* c : live_)
            if (c->live_) c->onAppPause(p != 0);
    for (int f : focusNotices_)
        for (Component* c : live_)
            if (c->live_) c->onAppFocus(f != 0);
    pauseNotices_.clear();
    focusNotices_.clear();
}

void World::runFixedSteps() {
    while (clock_.takeFixedStep()) {
        // Asked again for each step, since the hooks of one step may change which components are
        // live in the next.
        collectHooked();
        if (walkHook(fixedHooked_, [](Component& c) {
            c.fixedUpdate();
            return (c.unhooked_ & Component::kNoFixedUpdate) != 0;
        }))
            hookedBuilt_ = ~std::uint64_t(0);
        float dt = clock_.fixedDeltaTime();
        for (auto& s : systems_) s->physicsStep(dt);
        // A second loop, so all systems have finished the step before the first contact hook runs.
        for (auto& s : systems_) s->afterPhysicsStep();
    }
    clock_.endFixedSteps();
}

void World::runFrameHooks() {
    collectLive();
    if (startedBuilt_ != liveBuilt_) {
        bool allStarted = true;
        for (Component* c : live_) {
            // A start hook may switch off a component further down the list, so live_ is checked
            // just before each start. One switched on meanwhile joins the lists at collectHooked
            // below, but walkHook passes over it while it has not started.
            if (c->live_ && !c->started_) c->runStart();
            allStarted = allStarted && (!c->live_ || c->started_);
        }
        // A component only goes live through liveSetChanged, so until the list is rebuilt
        // there is nothing left to start.
        if (allStarted) startedBuilt_ = liveBuilt_;
    }
    collectHooked();
    if (walkHook(updateHooked_, [](Component& c) {
            c.update();
            return (c.unhooked_ & Component::kNoUpdate) != 0;
        }))
        hookedBuilt_ = ~std::uint64_t(0);
    for (auto& s : systems_) s->frame();
}

void World::runLateHooks() {
    // Sequences and tweens have run since the update hooks and may have changed the live set.
    collectHooked();
    if (walkHook(lateHooked_, [](Component& c) {
            c.lateUpdate();
            return (c.unhooked_ & Component::kNoLateUpdate) != 0;
        }))
        hookedBuilt_ = ~std::uint64_t(0);
}

void World::destroyPending() {
    // Destruction asked for by a destroy hook is carried out in the same pass.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // The queue is moved out first because destroy hooks may add to it while this batch is
        // walked; the outer loop then picks up what they added.
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& h : comps) {
            Component* c = h.get();
            if (!c) continue;
            c->runDestroy();
            c->gameObject().removeDestroyedComponents();
        }
        // Taken after the component hooks, so objects they queued go in this same round.
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& h : objs) {
            GameObject* o = h.get();
            if (!o || o->destroyed_) continue;
            o->runDestroy();
            o->detach();  // releases the last owner: handles read empty now
        }
    }
}

void World::endOfFrame() {
    sequences_.resumeEndOfFrame();
    for (auto& s : systems_) s->endOfFrame();
    // Run before scene changes so that objects due to go are gone by then, and again after them
    // for whatever the load and unload callbacks queued.
    destroyPending();
    scenes_.processPending();
    destroyPending();
}

void World::tick(double realDelta) {
    World* previous = g_current;
    // Makes static accessors resolve to the world being ticked even when a newer one exists; the
    // last line of tick puts the earlier one back.
    g_current = this;

    if (!ticked_) {
        // The scene asked for at start-up is built now, not at the end of this frame: the
        // first frame presented shows it instead of an empty view.
        ticked_ = true;
        scenes_.processPending();
        destroyPending();
    }
    clock_.beginFrame(realDelta);
    wall_.advance(realDelta);
    input_.beginFrame();
    for (auto& s : systems_) s->beginFrame();
    deliverAppNotices();

    runFixedSteps();
    runFrameHooks();
    sequences_.resumeFrameWaits();
    tweens_->advance();
    runLateHooks();
    for (auto& s : systems_) s->render();
    endOfFrame();

    g_current = previous ? previous : this;
}

}  // namespace eng
