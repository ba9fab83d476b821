// The scene catalogue and loader of a world. Scenes are registered by name with the
// function that builds their objects; the registration order is the build index. Loads and
// unloads are asynchronous: they are carried out at the end of the frame in which they were
// asked for (or of the next frame, when asked for during that end of frame), and then their
// completion callbacks run. Those asked for before the world's first frame are carried out
// at the start of that frame, so that it draws them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Scene;
class World;

using SceneBuilder = std::function<void(World&, Scene&)>;

// The progress of one asynchronous load or unload.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    Scene* scene() const { return scene_; }  // the loaded scene, once done
    void onCompleted(std::function<void(AsyncOperation&)> fn);

private:
    friend class SceneManager;
    void complete();
    bool done_ = false;
    Scene* scene_ = nullptr;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};
using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

class SceneManager {
public:
    static constexpr std::string_view kPersistentSceneName = "DontDestroyOnLoad";

    explicit SceneManager(World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void registerScene(std::string name, SceneBuilder build);
    bool isRegistered(std::string_view name) const;
    int buildIndexOf(std::string_view name) const;  // -1 when unknown
    std::size_t sceneCountInBuildSettings() const { return catalogue_.size(); }

    // Additive asynchronous load. An unknown or empty name logs an error and returns null.
    AsyncOperationPtr loadSceneAsync(std::string_view name);
    AsyncOperationPtr unloadSceneAsync(std::string_view name);
    AsyncOperationPtr unloadSceneAsync(int buildIndex);

    Scene* activeScene() const { return active_; }
    bool setActiveScene(Scene& scene);
    Scene* getSceneByName(std::string_view name) const;
    Scene* getSceneByBuildIndex(int index) const;
    std::size_t loadedSceneCount() const;  // the persistent scene not counted
    std::vector<Scene*> loadedScenes() const;  // persistent scene first
    Scene& persistentScene() const { return *scenes_.front(); }

    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // World frame phase: carries out the requests made before it started.
    void processPending();
    void unloadAll();  // world shutdown

private:
    friend class World;
    struct Request {
        bool load;
        std::string name;
        AsyncOperationPtr op;
    };
    void load(const Request& r);
    void unload(const Request& r);

    World* world_;
    struct Entry { std::string name; SceneBuilder build; };
    std::vector<Entry> catalogue_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // the persistent scene is first
    std::vector<Request> pending_;
    Scene* active_ = nullptr;
    int targetFrameRate_ = -1;
};

}  // namespace eng
