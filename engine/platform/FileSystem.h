// The raw file operations the game's file helpers are built on, behind one small interface
// so that tests can put a failing or power-cut-simulating layer under them. The real layer
// (FileSystem::real()) calls the operating system; nothing outside engine/ does.
//
// Every operation reports failure through its result, never by throwing. Paths are full
// paths; an error is the operating system's error number (ENOENT, ENOSPC, EIO, ...).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace eng {

// A value, or the error that kept the operation from producing it.
template <class T>
struct FsResult {
    T value{};
    std::error_code error;
    bool ok() const { return !error; }
};

// A file opened for writing; only meaningful to the layer that opened it.
using FileHandle = int;

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Creates a new file and opens it for writing. Whatever was at `path` is replaced, never
    // written through: a link planted there is removed, its target left alone.
    virtual FsResult<FileHandle> openForWrite(const std::string& path) = 0;
    // Writes all of `data` (short writes are continued).
    virtual std::error_code write(FileHandle file, std::string_view data) = 0;
    // Flushes what was written to the storage device (fsync).
    virtual std::error_code sync(FileHandle file) = 0;
    // Releases the handle, also after an error.
    virtual std::error_code close(FileHandle file) = 0;
    // Renames atomically; an existing file at `to` is replaced.
    virtual std::error_code rename(const std::string& from, const std::string& to) = 0;
    // Gives the file at `from` a second name `to` (a hard link: both names reach the same
    // bytes until one of them is replaced). Fails with EEXIST when `to` exists; a link at
    // `from` is linked itself, never followed. File systems without hard links fail with
    // EPERM, ENOTSUP or EXDEV.
    virtual std::error_code link(const std::string& from, const std::string& to) = 0;
    // Flushes the folder's entries (creations, renames, removals) to the device.
    virtual std::error_code syncFolder(const std::string& path) = 0;
    // Removes a file (not a folder).
    virtual std::error_code remove(const std::string& path) = 0;
    // Removes a folder and everything in it.
    virtual std::error_code removeTree(const std::string& path) = 0;
    virtual FsResult<std::string> readFile(const std::string& path) = 0;
    // Whether anything (file or folder) is at the path; a missing path is no error.
    virtual FsResult<bool> exists(const std::string& path) = 0;
    virtual FsResult<bool> isDirectory(const std::string& path) = 0;
    // Names of the entries directly in a folder, without "." and "..".
    virtual FsResult<std::vector<std::string>> listFolder(const std::string& path) = 0;

    // The operating system's file system, shared by everyone who uses it.
    static std::shared_ptr<FileSystem> real();
};

}  // namespace eng
