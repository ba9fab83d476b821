/*
 * Maintains the object tree and works out which objects are active, passing changes on to
 * components and children. setActive and setParent end in refreshHierarchy, which updates
 * activeInHierarchy_, notifies this object's components and then descends, stopping at objects
 * whose state stays the same. Its loops go by index and hold a shared_ptr to the current entry,
 * because hooks may alter the lists. destroy() queues the request with the world, and runDestroy
 * does the teardown.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::attach(std::shared_ptr<Component> c) {
    c->attach(*this);
    // Taken before the move below empties c.
    Component& ref = *c;
    components_.push_back(std::move(c));
    ++componentsVersion_;
    if (activeInHierarchy_ && !destroyed_) {
        // Called separately because refreshLive creates only enabled components; a disabled one on
        // an active object still gets onCreated.
        ref.ensureCreated();
        ref.refreshLive();
    }
}

void GameObject::setLayer(int l) {
    if (l == layer_) return;
    layer_ = l;
    world_->nextChangeStamp();
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    // A root counts as having an active parent once it is in a scene; without a scene it stays
    // inactive.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ != nullptr);
    refreshHierarchy(parentActive);
}

void GameObject::refreshHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroyed_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (!now) ++deactivations_;
    // Parent first: this object's components, then the children.
    if (now) notifyActivation();
    else notifyDeactivation();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        auto keep = children_[i];  // a hook may re-parent it
        // Passes the member rather than now, since a hook may have changed it meanwhile.
        keep->refreshHierarchy(activeInHierarchy_);
    }
}

void GameObject::notifyActivation() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        auto keep = components_[i];
        if (!activeInHierarchy_) return;  // a hook switched us off again
        keep->ensureCreated();
        keep->refreshLive();
    }
}

void GameObject::notifyDeactivation() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        auto keep = components_[i];
        keep->refreshLive();
    }
}

std::shared_ptr<GameObject> GameObject::detach() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    // This copy keeps the object alive when its entry is erased from the list.
    auto self = *it;
    list.erase(it);
    return self;
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_ || newParent == this || destroyed_) return;
    if (newParent && newParent->isChildOf(*this)) return;  // would make a cycle
    // Read before the move, while the old chain of parents still applies.
    Vec3 worldPos = transform_.position();
    Quat worldRot = transform_.rotation();
    auto self = detach();
    if (!self) return;
    world_->liveSetChanged();  // the walk order changes
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(self);
        // Children live in their parent's scene.
        struct Rehome {
            static void run(GameObject& o, Scene* s) {
                o.scene_ = s;
                for (auto& c : o.children_) run(*c, s);
            }
        };
        Rehome::run(*this, newParent->scene_);
    } else {
        scene_->roots_.push_back(self);
    }
    if (keepWorldPosition) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
    }
    transform_.changed();  // a new chain of parents: new world values
    // Runs after the new parent and scene are in place, so hooks see the final position in the
    // tree. A new root is treated as having an active parent.
    refreshHierarchy(newParent ? newParent->activeInHierarchy_ : true);
}

std::size_t GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    // Also the answer when the object is not in the list, so 0 does not prove it is first.
    return 0;
}

void GameObject::setSiblingIndex(std::size_t index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    std::size_t cur = siblingIndex();
    if (list.empty()) return;
    // Clamped to the last place: with A, B, C, moving A to 10 uses 2, and inserting at 2 after the
    // erase gives B, C, A.
    index = std::min(index, list.size() - 1);
    auto self = list[cur];
    world_->liveSetChanged();
    list.erase(list.begin() + std::ptrdiff_t(cur));
    list.insert(list.begin() + std::ptrdiff_t(index), self);
}

GameObject* GameObject::findChild(std::string_view n) const {
    for (auto& c : children_)
        if (c->name_ == n) return c.get();
    return nullptr;
}

// Looks through parents at any depth; an object is not a child of itself.
bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void GameObject::destroy() {
    if (destroyPending_ || destroyed_) return;
    destroyPending_ = true;
    world_->queueDestroy(*this);
}

void GameObject::runDestroy() {
    if (destroyed_) return;
    // Disable top-down first, as a deactivation would.
    if (activeInHierarchy_) {
        // Cleared before the notification, because refreshLive reads it to decide on onDisable.
        activeInHierarchy_ = false;
        ++deactivations_;
        notifyDeactivation();
        struct Down {
            static void run(GameObject& o) {
                for (auto& c : o.children_) {
                    if (c->activeInHierarchy_) {
                        c->activeInHierarchy_ = false;
                        ++c->deactivations_;
                        c->notifyDeactivation();
                    }
                    run(*c);
                }
            }
        };
        Down::run(*this);
    }
    // Then destroy children before their parent.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        auto keep = children_[i];
        keep->runDestroy();
    }
    // Set after the children are done and before this object's own components go, so onDestroy
    // hooks that call setActive or setParent cannot revive it.
    destroyed_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        auto keep = components_[i];
        keep->runDestroy();
    }
}

void GameObject::removeDestroyedComponents() {
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [](auto& c) { return c->destroyed_; }),
                      components_.end());
    // Advances even if nothing was removed.
    ++componentsVersion_;
}

}  // namespace eng
