/*
 * Runs file operations on names under one data folder, turning the file-system layer's error codes
 * into a logged line and a false result. The quiet read and delete and DeleteAllData skip the
 * logging. An object holds only the folder and the shared layer, so nothing carries over between
 * calls. Replacing a file durably takes several calls in order: WriteToFile under a temporary
 * name, MoveFile over the target, then SyncFolder.
 */
#include "game/save/FileManager.h"

#include <optional>

#include "engine/platform/Log.h"

namespace game {

namespace {

// Closes a file opened for writing on every path out of a write.
class OpenFile {
public:
    OpenFile(eng::FileSystem& fs, eng::FileHandle handle) : fs_(fs), handle_(handle) {}
    // Still holds a handle only when a write or flush failed and returned early; that first error
    // is the one reported, so the result of this close is ignored.
    ~OpenFile() {
        if (handle_) fs_.close(*handle_);
    }
    // A copy would close the same handle a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    eng::FileHandle get() const { return *handle_; }
    // Closes ahead of the destructor so the error can be reported. The handle is dropped even when
    // closing fails, which keeps the destructor from closing it again.
    std::error_code close() {
        auto ec = fs_.close(*handle_);
        handle_.reset();
        return ec;
    }

private:
    eng::FileSystem& fs_;
    std::optional<eng::FileHandle> handle_;
};

// The errors of a file system that cannot give a file a second name.
bool linksUnsupported(const std::error_code& ec) {
    // With these errors a copy can stand in for the link; any other error is a real failure.
    return ec == std::errc::operation_not_permitted || ec == std::errc::not_supported ||
           ec == std::errc::operation_not_supported || ec == std::errc::cross_device_link ||
           ec == std::errc::too_many_links;
}

std::error_code missingFile() { return std::make_error_code(std::errc::no_such_file_or_directory); }

}  // namespace

FileManager::FileManager(std::string dataFolder, std::shared_ptr<eng::FileSystem> fs)
    : folder_(std::move(dataFolder)), fs_(std::move(fs)) {}

std::string FileManager::FullPath(const std::string& fileName) const {
    // Folder "data" and name "a.txt" give "data/a.txt"; an empty folder leaves "a.txt", relative
    // to the working directory.
    return folder_.empty() ? fileName : folder_ + "/" + fileName;
}

bool FileManager::fail(const std::string& what, const std::error_code& error) const {
    eng::log::error(what + " with exception " + error.message());
    return false;
}

bool FileManager::IsExists(const std::string& fileName) const {
    std::string path = FullPath(fileName);
    auto any = fs_->exists(path);
    if (!any.ok()) return fail("Failed to exists file " + path, any.error);
    if (!any.value) return false;
    // Existence alone is also true for a folder, hence the second question. An error in either
    // check is logged and answers false.
    auto folder = fs_->isDirectory(path);
    if (!folder.ok()) return fail("Failed to exists file " + path, folder.error);
    return !folder.value;
}

bool FileManager::DeleteFile(const std::string& fileName) const {
    std::string path = FullPath(fileName);
    auto ec = fs_->remove(path);
    if (ec && ec != std::errc::no_such_file_or_directory) return fail("Failed to delete file " + path, ec);
    return true;
}

bool FileManager::WriteToFile(const std::string& fileName, const std::string& fileContents) const {
    std::string path = FullPath(fileName);
    auto opened = fs_->openForWrite(path);
    if (!opened.ok()) return fail("Failed to write to " + path, opened.error);
    OpenFile file(*fs_, opened.value);
    if (auto ec = fs_->write(file.get(), fileContents)) return fail("Failed to write to " + path, ec);
    // Flushed before closing, so that success means the bytes are on the device and the file can
    // then be renamed over another.
    if (auto ec = fs_->sync(file.get())) return fail("Failed to write to " + path, ec);
    if (auto ec = file.close()) return fail("Failed to write to " + path, ec);
    return true;
}

bool FileManager::LoadFromFile(const std::string& fileName, std::string& result) const {
    auto read = ReadQuietly(fileName);
    // Assigned before the check: a failed read arrives with empty text, so the caller's old
    // contents never remain.
    result = std::move(read.value);
    if (!read.ok()) return fail("Failed to read from " + FullPath(fileName), read.error);
    return true;
}

bool FileManager::MoveFile(const std::string& fileName, const std::string& newFileName) const {
    std::string from = FullPath(fileName), to = FullPath(newFileName);
    std::string what = "Failed to move file from " + from + " to " + to;
    auto source = fs_->exists(from);
    if (!source.ok()) return fail(what, source.error);
    if (!source.value) return fail(what, missingFile());
    if (auto ec = fs_->rename(from, to)) return fail(what, ec);
    return true;
}

bool FileManager::LinkOrCopyFile(const std::string& fileName, const std::string& newFileName) const {
    std::string from = FullPath(fileName), to = FullPath(newFileName);
    auto ec = fs_->link(from, to);
    if (!ec) return true;
    if (!linksUnsupported(ec)) return fail("Failed to link file from " + from + " to " + to, ec);
    // The copy is written by WriteToFile, which flushes it and logs its own failures.
    auto read = fs_->readFile(from);
    if (!read.ok()) return fail("Failed to copy file from " + from + " to " + to, read.error);
    return WriteToFile(newFileName, read.value);
}

bool FileManager::SyncFolder() const {
    // An empty folder means the working directory, matching the bare names FullPath gives.
    if (auto ec = fs_->syncFolder(folder_.empty() ? "." : folder_))
        return fail("Failed to sync folder " + folder_, ec);
    return true;
}

std::error_code FileManager::DeleteAllData() const {
    auto names = fs_->listFolder(folder_);
    if (!names.ok()) return names.error;
    // Folders are set aside until the files are gone, so an error on a file leaves every folder
    // untouched.
    std::vector<std::string> folders;
    for (const auto& name : names.value) {
        std::string path = FullPath(name);
        auto isFolder = fs_->isDirectory(path);
        if (!isFolder.ok()) return isFolder.error;
        if (isFolder.value) folders.push_back(path);
        else if (auto ec = fs_->remove(path)) return ec;
    }
    for (const auto& path : folders)
        if (auto ec = fs_->removeTree(path)) return ec;
    return {};
}

eng::FsResult<std::string> FileManager::ReadQuietly(const std::string& fileName) const {
    auto read = fs_->readFile(FullPath(fileName));
    // Drops any text that came with a failed read, so it cannot pass for the whole file.
    if (!read.ok()) read.value.clear();
    return read;
}

void FileManager::DeleteQuietly(const std::string& fileName) const { fs_->remove(FullPath(fileName)); }

}  // namespace game
