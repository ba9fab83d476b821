// A loaded scene: a named set of root objects. Scenes are built by registered functions
// (see SceneManager) and live until unloaded.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }  // -1 for scenes not in the catalogue
    bool isLoaded() const { return loaded_; }
    std::size_t rootCount() const { return roots_.size(); }
    GameObject& root(std::size_t i) const { return *roots_[i]; }
    std::vector<GameObject*> rootObjects() const;

private:
    friend class World;
    friend class GameObject;
    friend class SceneManager;

    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    bool unloading_ = false;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace eng
