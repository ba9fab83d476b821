// File helpers on names inside the app's private data folder. Each operation catches every
// failure of the file system, logs one error line with the full path and the error, and
// reports failure through its result. All of them go through an eng::FileSystem layer
// (the real one unless a test gives another).
#pragma once

#include <memory>
#include <string>
#include <system_error>

#include "engine/platform/FileSystem.h"

namespace game {

class FileManager {
public:
    explicit FileManager(std::string dataFolder,
                         std::shared_ptr<eng::FileSystem> fs = eng::FileSystem::real());

    // The name joined to the data folder.
    std::string FullPath(const std::string& fileName) const;
    const std::string& DataFolder() const { return folder_; }

    // True when a file (not a folder) is at the name.
    bool IsExists(const std::string& fileName) const;
    // True also when there was no file to delete.
    bool DeleteFile(const std::string& fileName) const;
    // Creates or overwrites the file with the text and flushes it to the device.
    bool WriteToFile(const std::string& fileName, const std::string& fileContents) const;
    // The whole file as text; on failure `result` is empty.
    bool LoadFromFile(const std::string& fileName, std::string& result) const;
    // Moves the file, replacing a file at the destination in one atomic step. Fails, and
    // leaves the destination as it was, when the source does not exist.
    bool MoveFile(const std::string& fileName, const std::string& newFileName) const;
    // Gives the file a second name that must not exist yet: a hard link, or a flushed copy
    // where the file system has no hard links. Either way the new name keeps the bytes the
    // file has now, also once the file's own name is replaced.
    bool LinkOrCopyFile(const std::string& fileName, const std::string& newFileName) const;
    // Makes the folder's latest creations, moves and deletions survive a power cut.
    bool SyncFolder() const;
    // Deletes every file directly in the data folder, then every folder in it with its
    // contents. Stops at the first error and returns it (nothing is logged).
    std::error_code DeleteAllData() const;

    // Reads without logging, for callers that report a failure in their own words.
    eng::FsResult<std::string> ReadQuietly(const std::string& fileName) const;
    // Deletes without logging; for leftovers whose removal is only tidiness.
    void DeleteQuietly(const std::string& fileName) const;

private:
    bool fail(const std::string& what, const std::error_code& error) const;

    std::string folder_;
    std::shared_ptr<eng::FileSystem> fs_;
};

}  // namespace game
