/*
 * Turns load and unload calls into queued requests, which processPending carries out in the order
 * they were made. A call checks its scene name at once and hands back an operation; the scene is
 * built or torn down later, and the operation completes after that. Slot 0 of scenes_ holds the
 * persistent scene from construction on, and the unload search, the scene count and the
 * active-scene fallback all rely on that position.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace eng {

void AsyncOperation::onCompleted(std::function<void(AsyncOperation&)> fn) {
    if (done_) fn(*this);
    else callbacks_.push_back(std::move(fn));
}

void AsyncOperation::complete() {
    done_ = true;
    // The list is moved out so that callbacks cannot disturb the loop. Since done_ is already set,
    // a callback that registers another one has it run immediately.
    auto cbs = std::move(callbacks_);
    callbacks_.clear();
    for (auto& cb : cbs) cb(*this);
}

SceneManager::SceneManager(World& world) : world_(&world) {
    scenes_.push_back(std::make_unique<Scene>(std::string(kPersistentSceneName), -1));
    scenes_.front()->loaded_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(std::string name, SceneBuilder build) {
    // Registering a known name swaps its builder in place, so its build index stays the same.
    for (auto& e : catalogue_)
        if (e.name == name) {
            e.build = std::move(build);
            return;
        }
    catalogue_.push_back({std::move(name), std::move(build)});
}

bool SceneManager::isRegistered(std::string_view name) const { return buildIndexOf(name) >= 0; }

int SceneManager::buildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < catalogue_.size(); ++i)
        if (catalogue_[i].name == name) return int(i);
    return -1;
}

AsyncOperationPtr SceneManager::loadSceneAsync(std::string_view name) {
    if (name.empty()) {
        log::error("Cannot load a scene: the scene name is empty.");
        return nullptr;
    }
    if (!isRegistered(name)) {
        log::error("Scene '" + std::string(name) + "' couldn't be loaded because no scene of that name is registered: "
                   "register its builder first with world.scenes().registerScene(\"" + std::string(name) + "\", build).");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({true, std::string(name), op});
    return op;
}

AsyncOperationPtr SceneManager::unloadSceneAsync(std::string_view name) {
    Scene* s = getSceneByName(name);
    if (!s || s == scenes_.front().get() || s->unloading_) {
        log::error("Cannot unload scene '" + std::string(name) + "': it is not loaded.");
        return nullptr;
    }
    // Set when asked, not when carried out: it refuses a second request and setActiveScene
    // meanwhile, and unload() finds the scene by it.
    s->unloading_ = true;
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({false, std::string(name), op});
    return op;
}

AsyncOperationPtr SceneManager::unloadSceneAsync(int buildIndex) {
    Scene* s = getSceneByBuildIndex(buildIndex);
    if (!s) {
        log::error("Cannot unload the scene with build index " + std::to_string(buildIndex) + ": it is not loaded.");
        return nullptr;
    }
    return unloadSceneAsync(s->name());
}

bool SceneManager::setActiveScene(Scene& scene) {
    if (!scene.loaded_ || scene.unloading_) return false;
    active_ = &scene;
    return true;
}

Scene* SceneManager::getSceneByName(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->name_ == name && s->loaded_) return s.get();
    return nullptr;
}

Scene* SceneManager::getSceneByBuildIndex(int index) const {
    // The index >= 0 test stops -1 from matching the persistent scene, which carries that index.
    for (auto& s : scenes_)
        if (s->buildIndex_ == index && s->loaded_ && index >= 0) return s.get();
    return nullptr;
}

std::size_t SceneManager::loadedSceneCount() const { return scenes_.size() - 1; }

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    out.reserve(scenes_.size());
    for (auto& s : scenes_)
        if (s->loaded_) out.push_back(s.get());
    return out;
}

void SceneManager::processPending() {
    if (pending_.empty()) return;
    // Builders and callbacks may queue more requests while this batch runs; those land in the
    // emptied pending_ and wait for the next call.
    auto batch = std::move(pending_);
    pending_.clear();
    for (auto& r : batch) {
        if (r.load) load(r);
        else unload(r);
    }
}

void SceneManager::load(const Request& r) {
    int index = buildIndexOf(r.name);
    auto scene = std::make_unique<Scene>(r.name, index);
    Scene& s = *scene;
    scenes_.push_back(std::move(scene));
    s.loaded_ = true;
    // While building, new objects go into the scene being built.
    Scene* previous = active_;
    active_ = &s;
    catalogue_[std::size_t(index)].build(*world_, s);
    // The earlier active scene takes over again, even if the builder chose another. With no
    // earlier one, as on the first load, the new scene stays active.
    if (previous && previous->loaded_) active_ = previous;
    r.op->scene_ = &s;
    r.op->complete();
}

void SceneManager::unload(const Request& r) {
    auto it = std::find_if(scenes_.begin() + 1, scenes_.end(),
                           [&](auto& s) { return s->name_ == r.name && s->unloading_; });
    // The operation completes even when the scene has already gone, so its waiting callbacks still
    // run.
    if (it == scenes_.end()) {
        r.op->complete();
        return;
    }
    Scene& s = **it;
    // Destroy hooks may change roots_, so the loop goes by index and rereads the size, while
    // `keep` holds the object alive until runDestroy returns.
    for (std::size_t i = 0; i < s.roots_.size(); ++i) {
        auto keep = s.roots_[i];
        keep->runDestroy();
    }
    s.roots_.clear();
    s.loaded_ = false;
    // Moved out before the erase so the scene outlives its slot until this function returns. With
    // persistent, A and B loaded and A active, erasing A leaves B in slot 1, and B becomes active.
    std::unique_ptr<Scene> dying = std::move(*it);
    scenes_.erase(it);
    if (active_ == dying.get()) {
        // The engine falls back to the first loaded scene, as a device engine does.
        active_ = scenes_.size() > 1 ? scenes_[1].get() : nullptr;
    }
    r.op->complete();
}

// Queued requests are dropped without completing, so their callbacks do not run. Scenes go from
// last to first, which leaves the persistent scene's objects until the end; that scene itself is
// kept, emptied.
void SceneManager::unloadAll() {
    pending_.clear();
    for (std::size_t k = scenes_.size(); k-- > 0;) {
        Scene& s = *scenes_[k];
        for (std::size_t i = 0; i < s.roots_.size(); ++i) {
            auto keep = s.roots_[i];
            keep->runDestroy();
        }
        s.roots_.clear();
    }
    scenes_.resize(1);
    scenes_.front()->loaded_ = true;
    active_ = nullptr;
}

}  // namespace eng
