#include "game/save/SaveSystem.h"


#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/save/SaveFileFormat.h"

namespace game {

const FileManager& SaveSystem::files() const {
    if (!files_) {
        eng::World* world = eng::World::current();
        files_.emplace(world ? world->platform().dataPath() : std::string());
    }
    return *files_;
}

SaveSystem::Candidate SaveSystem::check(const std::string& fileName) const {
    auto read = files().ReadQuietly(fileName);
    if (read.error == std::errc::no_such_file_or_directory) return {std::nullopt, "is missing", true};
    if (read.error == std::errc::is_a_directory) return {std::nullopt, "is a folder", false};
    if (!read.ok()) return {std::nullopt, "cannot be read (" + read.error.message() + ")", false};
    auto parsed = ReadSaveText(read.value);
    return {std::move(parsed.record), std::move(parsed.problem), false};
}

void SaveSystem::LoadAtStart() {
    Candidate save = check(_saveFilename);
    if (save.record) {
        SaveData = std::move(*save.record);
        return;
    }
    Candidate backup = check(_backupSaveFilename);
    if (save.missing && backup.missing) {  // a first start
        InitData();
        WriteEmptySaveFile();
        SaveDataToDisk();
        return;
    }
    recover(save, backup);
}

void SaveSystem::recover(const Candidate& save, const Candidate& backup) {
    keepBackup_ = true;
    std::string what = "Save file " + files().FullPath(_saveFilename) + " " + save.problem;
    std::string backupPath = files().FullPath(_backupSaveFilename);
    if (backup.record) {
        eng::log::error(what + "; loaded the backup " + backupPath);
        SaveData = *backup.record;
        return;
    }
    eng::log::error(what + " and the backup " + backupPath + " " + backup.problem + "; starting from defaults");
    InitData();
}

void SaveSystem::InitData() {
    eng::log::info("Init data successful");
    SaveData = game::SaveData{};
}

bool SaveSystem::SaveDataToDisk() {
    if (cleared_) {
        eng::log::error("Failed to save to " + files().FullPath(_saveFilename) + ": the data was cleared in this run");
        return false;
    }
    const FileManager& f = files();
    if (!f.WriteToFile(temporaryFilename(), WriteSaveText(SaveData))) {
        f.DeleteQuietly(temporaryFilename());
        return false;
    }
    bool backedUp = copyCurrentToBackup();
    // One atomic rename: the save name goes from the previous whole record to this one.
    if (!f.MoveFile(temporaryFilename(), _saveFilename)) {
        f.DeleteQuietly(temporaryFilename());
        return false;
    }
    keepBackup_ = false;
    bool synced = f.SyncFolder();
    return backedUp && synced;
}

// The current save, left in place, also becomes the backup, unless the backup is the only
// good copy. When this fails the new record still replaces the save (a save without a
// fresh backup beats no save), but the save is reported as failed.
bool SaveSystem::copyCurrentToBackup() {
    const FileManager& f = files();
    if (keepBackup_ || !f.IsExists(_saveFilename)) return true;
    f.DeleteQuietly(temporaryBackupFilename());  // a leftover of a crash, or a planted link
    bool done = f.LinkOrCopyFile(_saveFilename, temporaryBackupFilename()) &&
                f.MoveFile(temporaryBackupFilename(), _backupSaveFilename);
    // Also after a good move: a rename between two names of one file does nothing.
    f.DeleteQuietly(temporaryBackupFilename());
    return done;
}

void SaveSystem::WriteEmptySaveFile() { files().WriteToFile(_saveFilename, ""); }

void SaveSystem::DeleteFile() {
    const FileManager& f = files();
    // The backup goes first: a crash in between leaves the save, never the backup alone
    // (which start-up would take for a damaged save and load).
    f.DeleteFile(_backupSaveFilename);
    f.DeleteFile(_saveFilename);
    f.DeleteQuietly(temporaryFilename());
    f.DeleteQuietly(temporaryBackupFilename());
    f.SyncFolder();
    cleared_ = true;
    eng::log::info("Clear data successful");
}

}  // namespace game
