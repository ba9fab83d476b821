// Objects of a scene: a name, a tag, a layer, an own active flag, a transform, children
// and components. Objects are created and destroyed through the World.
//
// Lifecycle, the one order every component sees:
//  1. onCreated: when the component is added to an object that is active in the
//     hierarchy, or else the first time its object becomes active in the hierarchy.
//  2. onEnable: right after onCreated, and again each time the component becomes active
//     and enabled (its own flag on, its object and every ancestor active).
//     On activation, objects are walked parent first; each component gets onCreated (if
//     not yet) then onEnable before the next component.
//  3. start: once, in the frame phase of the first frame in which it is active and
//     enabled, before any frame hook of that frame.
//  4. fixedUpdate (each physics step), update (each frame), lateUpdate (each frame).
//  5. onDisable: each time it stops being active and enabled; on deactivation objects are
//     walked parent first.
//  6. onDestroy: at the end of the frame in which destroy was asked for, after onDisable;
//     children are destroyed before their parent. Only components whose onCreated ran get
//     onDestroy. Handles read empty afterwards.
// Deactivating an object stops the timed sequences of its components and kills tweens
// that target it; destroying it does the same.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/base/Handle.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;
class World;

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& world() const { return *world_; }
    Scene* scene() const { return scene_; }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }  // 0-31
    void setLayer(int l);  // stamps World::changeClock when it changes

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);
    // Counts how often the object left the active hierarchy; sequences and tweens started
    // before a deactivation compare it to know they must stop.
    std::uint64_t deactivationCount() const { return deactivations_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    // Moves the object under `newParent` (nullptr: a root of its scene). Keeps the world
    // position when `keepWorldPosition`.
    void setParent(GameObject* newParent, bool keepWorldPosition = false);
    std::size_t childCount() const { return children_.size(); }
    GameObject& child(std::size_t i) const { return *children_[i]; }
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t i);
    GameObject* findChild(std::string_view name) const;  // direct children by name
    bool isChildOf(const GameObject& ancestor) const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    // Depth first, this object included; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : getComponents<T>()) out.push_back(t);
        for (auto& ch : children_) ch->getComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    std::size_t componentCount() const { return components_.size(); }
    Component& componentAt(std::size_t i) const { return *components_[i]; }
    // Changes whenever a component is added or removed, so lookups over them can be cached.
    std::uint64_t componentsVersion() const { return componentsVersion_; }

    void destroy();  // at the end of the frame
    bool isDestroyPending() const { return destroyPending_; }
    bool isDestroyed() const { return destroyed_; }

    std::weak_ptr<const void> lifeToken() const { return weak_from_this(); }
    Handle<GameObject> handle() { return Handle<GameObject>::from(this); }

private:
    friend class World;
    friend class Scene;
    friend class Component;
    friend class SceneManager;

    void attach(std::shared_ptr<Component> c);
    void refreshHierarchy(bool parentActive);  // recomputes activeInHierarchy downwards
    void notifyActivation();                   // onCreated / onEnable down the tree
    void notifyDeactivation();                 // onDisable down the tree
    std::shared_ptr<GameObject> detach();      // from its parent or scene root list
    void runDestroy();                         // children first; hooks; frees components
    void removeDestroyedComponents();

    World* world_;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;  // parents own their children
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    std::uint64_t deactivations_ = 0;
    std::uint64_t componentsVersion_ = 0;
    Transform transform_;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace eng
