/*
 * Finds the save asset on first use, loads the record through it, and saves when the app pauses or
 * loses focus.
 */
#include "game/save/DataManager.h"

namespace game {

SaveSystem& DataManager::system() {
    if (!_saveSystem) _saveSystem = &world().assets().get<SaveSystem>("SaveSystem");
    return *_saveSystem;
}

void DataManager::Init() {
    SaveSystem& s = system();
    // Comes before the load, which reads through these files; files given earlier stay.
    if (!s.HasFiles()) s.UseFiles(FileManager(world().platform().dataPath()));
    s.LoadAtStart();
}

void DataManager::onAppPause(bool paused) {
    if (paused) Save();
}

void DataManager::onAppFocus(bool focused) {
    if (!focused) Save();
}

}  // namespace game
