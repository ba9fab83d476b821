/*
 * Keeps a component's hooks in step with its own switch and its object's state, and hands its
 * timed work to the world's sequences. refreshLive compares the wanted state with live_ and calls
 * onEnable or onDisable only on a change, while flags guard the one-time hooks. destroy() just
 * queues the request; runDestroy does the teardown. The world is reached through the owner, so
 * attach must come first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace eng {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    refreshLive();
}

void Component::ensureCreated() {
    if (created_) return;
    // Set before the hook, so that an onCreated which calls setEnabled cannot get itself run a
    // second time.
    created_ = true;
    onCreated();
}

void Component::refreshLive() {
    // The owner_ test lets setEnabled be called before the component is attached.
    bool shouldLive = enabled_ && owner_ && owner_->activeInHierarchy() && !destroyed_;
    if (shouldLive == live_) return;
    if (shouldLive) {
        ensureCreated();
        // onCreated may have switched things off again.
        if (!(enabled_ && owner_->activeInHierarchy()) || live_) return;
        // Recorded before onEnable, so a setEnabled(false) inside that hook sees a live component
        // and runs onDisable.
        live_ = true;
        world().liveSetChanged();
        onEnable();
    } else {
        live_ = false;
        world().liveSetChanged();
        onDisable();
    }
}

void Component::runStart() {
    if (started_) return;
    started_ = true;
    start();
}

void Component::runDestroy() {
    if (destroyed_) return;
    if (live_) {
        live_ = false;
        world().liveSetChanged();
        onDisable();
    }
    // From here on refreshLive can no longer bring the component back to life.
    destroyed_ = true;
    world().sequences().stopAll(*this);
    world().sequences().cancelInvoke(*this, {});
    if (created_) onDestroy();
}

void Component::destroy() {
    if (destroyPending_ || destroyed_) return;
    destroyPending_ = true;
    world().queueDestroy(*this);
}

RoutineId Component::startRoutine(Routine routine) {
    if (!live_) {
        log::warn("Coroutine couldn't be started because the game object '" + owner_->name() +
                  "' is inactive!");
        return 0;
    }
    return world().sequences().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) { world().sequences().stop(id); }
void Component::stopAllRoutines() { world().sequences().stopAll(*this); }

// Names are not checked for duplicates; invokeRepeating uses the first match.
void Component::registerInvokable(std::string name, std::function<void()> method) {
    invokables_.push_back({std::move(name), std::move(method)});
}

void Component::invoke(std::string_view name, float delaySeconds) {
    // A single call shares the name lookup and passes -1 as its repeat interval.
    invokeRepeating(name, delaySeconds, -1.0f);
}

void Component::invokeRepeating(std::string_view name, float delaySeconds, float repeatSeconds) {
    for (auto& [n, fn] : invokables_) {
        if (n == name) {
            world().sequences().invoke(*this, n, fn, delaySeconds, repeatSeconds);
            return;
        }
    }
    log::error("Trying to Invoke method: " + owner_->name() + "." + std::string(name) +
               " couldn't be called: no method of that name is registered on this component (register it "
               "first with registerInvokable(\"" + std::string(name) + "\", method)).");
}

void Component::invoke(std::function<void()> fn, float delaySeconds) {
    world().sequences().invoke(*this, {}, std::move(fn), delaySeconds, -1.0);
}

void Component::cancelInvoke(std::string_view name) { world().sequences().cancelInvoke(*this, name); }
void Component::cancelInvoke() { world().sequences().cancelInvoke(*this, {}); }
bool Component::isInvoking(std::string_view name) const {
    return world().sequences().isInvoking(*this, name);
}

}  // namespace eng
