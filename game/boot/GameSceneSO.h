// The scene records: one data asset per loadable scene, naming the scene to load and the
// music the scene starts with. The subclasses only say which role a scene plays.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/SceneManager.h"
#include "game/boot/SerializableDataAsset.h"
#include "engine/core/Fwd.h"

namespace game {

class AudioCueSO;

enum class GameSceneType : std::int32_t {
    Location = 0,
    Menu = 1,
    Initialisation = 2,
    PersistentManagers = 3,
    Gameplay = 4,
    Art = 5,
};

// The name of a scene, as stored in a record. Loading refuses an empty name.
struct SceneReference {
    std::string sceneName;
    eng::AsyncOperationPtr LoadSceneAsync(eng::World& world) const;
};

class GameSceneSO : public DescriptionBaseSO {
public:
    GameSceneType sceneType = GameSceneType::Location;  // read by no code
    SceneReference sceneReference;
    AudioCueSO* musicTrack = nullptr;  // started by the music player when the scene is ready
};

class LocationSO : public GameSceneSO {
public:
    std::string Name;  // read by no code
};
class MenuSO : public GameSceneSO {};
class GameplaySO : public GameSceneSO {};
class PersistentManagersSO : public GameSceneSO {};

}  // namespace game
