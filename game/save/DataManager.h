// The scene-wide owner of the save record: loads it (or creates it) when it registers,
// hands the live record to every other part, and writes it back when asked, when the app
// is paused, when it loses focus and when it quits.
#pragma once

#include "game/flow/Singleton.h"
#include "game/save/SaveSystem.h"

namespace game {

class DataManager : public Singleton<DataManager> {
public:
    // Designer-set; when left empty, the world's "SaveSystem" asset.
    SaveSystem* _saveSystem = nullptr;

    // The live record, the same object every time; callers change its fields in place.
    game::SaveData& SaveData() { return system().SaveData; }
    // False (with an error line) when the record could not be written.
    bool Save() { return system().SaveDataToDisk(); }
    // Deletes the save; later saves of this run write nothing and the next start begins
    // from defaults. The live record is kept.
    void DeleteData() { system().DeleteFile(); }
    // Loads or creates the record; run once, on registration.
    void Init();

protected:
    void OnRegisterInstance() override { Init(); }
    void onAppPause(bool paused) override;
    void onAppFocus(bool focused) override;
    void onAppQuit() override { Save(); }

private:
    SaveSystem& system();
};

}  // namespace game
