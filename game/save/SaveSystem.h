// The save system asset: the file names of the save and its backup, the live record, and
// the operations that load it from and write it to the data folder.
//
// Writing is crash-safe: the new text goes to a temporary file that is flushed to the
// device; the current save gets a second name (a hard link, or a copy) that replaces the
// backup; then the temporary file is renamed over the save, and the folder is flushed.
// Every step leaves the save file's name on a whole record: a failed save, a crash or a
// power cut at any point leaves the save file holding the last successful save (or a newer
// one), loaded at the next start without falling back. The backup is there for a save file
// damaged from outside. After each successful save the backup holds the previous save and
// the save file the current one.
#pragma once

#include <optional>
#include <string>

#include "engine/core/AssetRegistry.h"
#include "game/save/FileManager.h"
#include "game/save/SaveData.h"

namespace game {

class SaveSystem : public eng::DataAsset {
public:
    std::string _saveFilename = "save.mygame";            // in the data folder
    std::string _backupSaveFilename = "save.mygame.bak";  // same folder
    game::SaveData SaveData;                              // the live record

    // The folder and file-system layer to work in; DataManager gives the world's data
    // folder unless the files were given first.
    void UseFiles(FileManager files) { files_ = std::move(files); }
    bool HasFiles() const { return files_.has_value(); }

    // Start-up: the save file when it is good; else the backup when it is good; else the
    // defaults. A first start (neither file there) writes the defaults; a damaged save
    // logs one error line saying what was wrong and what was loaded.
    void LoadAtStart();

    void InitData();  // fresh defaults, with the line "Init data successful"
    // False, with an error line, when any step failed; the save file then holds the
    // previous record or this one, whole. After DeleteFile() every save of the run is
    // refused.
    bool SaveDataToDisk();
    void WriteEmptySaveFile();
    // Deletes the save and its backup, so that the next start begins from defaults, and
    // stops this run's saves; logs "Clear data successful" whatever the result.
    void DeleteFile();

private:
    struct Candidate {
        std::optional<game::SaveData> record;
        std::string problem;  // "is missing", "is empty", ...
        bool missing = false;
    };
    Candidate check(const std::string& fileName) const;
    void recover(const Candidate& save, const Candidate& backup);
    std::string temporaryFilename() const { return _saveFilename + ".tmp"; }
    std::string temporaryBackupFilename() const { return _backupSaveFilename + ".tmp"; }
    bool copyCurrentToBackup();
    const FileManager& files() const;

    mutable std::optional<FileManager> files_;  // made on first use when not given
    // True while the backup is the only good copy (the save file is damaged or missing),
    // so the next save must not put the save file in its place.
    bool keepBackup_ = false;
    bool cleared_ = false;  // DeleteFile() ran: this run writes nothing more
};

}  // namespace game
