/*
 * Carries out the file operations, nearly all as direct system calls, and hands each failure back
 * as an error value. Calls wrapped in retrying() run again after a signal, and lastSystemError()
 * follows a failed call at once, before another call can change errno. A write handle is a plain
 * descriptor that the caller takes from openForWrite through write and sync to close. Descriptors
 * opened for reading never leave this code: ReadDescriptor closes them on every way out.
 */
#include "engine/platform/SystemError.h"
#include "engine/platform/FileSystemPosix.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {


// Runs a system call again while a signal interrupts it.
template <class F>
auto retrying(F&& call) {
    // Takes the call's own result type, so it serves int and ssize_t calls alike; both report
    // failure as a negative number.
    decltype(call()) r;
    do r = call();
    while (r < 0 && errno == EINTR);
    return r;
}

// Closes a descriptor opened for reading when the read is done.
class ReadDescriptor {
public:
    explicit ReadDescriptor(int fd) : fd_(fd) {}
    // Runs after the return value is built, so this close cannot disturb the errno an error result
    // was made from.
    ~ReadDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same number twice, the second time perhaps hitting a descriptor
    // opened since.
    ReadDescriptor(const ReadDescriptor&) = delete;
    ReadDescriptor& operator=(const ReadDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::shared_ptr<FileSystem> FileSystem::real() {
    static const std::shared_ptr<FileSystem> system = std::make_shared<PosixFileSystem>();  // stateless
    return system;
}

FsResult<FileHandle> PosixFileSystem::openForWrite(const std::string& path) {
    // A missing file is the usual case and passes. A folder at the path cannot be unlinked, so the
    // operation ends here with that error.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return {-1, lastSystemError()};
    // Exclusive: should a link appear again since the unlink, the open fails rather than follow it.
    int fd = retrying([&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644); });
    if (fd < 0) return {-1, lastSystemError()};
    return {fd, {}};
}

std::error_code PosixFileSystem::write(FileHandle file, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = retrying([&] { return ::write(file, data.data(), data.size()); });
        if (n < 0) return lastSystemError();
        // Zero bytes written sets no errno, and trying again could loop forever, so it is reported
        // as an I/O error.
        if (n == 0) return std::make_error_code(std::errc::io_error);
        // Drops the part that was taken: if 4096 of 10000 bytes went out, the next round offers
        // the remaining 5904.
        data.remove_prefix(std::size_t(n));
    }
    return {};
}

std::error_code PosixFileSystem::sync(FileHandle file) {
    return retrying([&] { return ::fsync(file); }) < 0 ? lastSystemError() : std::error_code{};
}

std::error_code PosixFileSystem::close(FileHandle file) {
    // Never retried: after EINTR the descriptor is already released on Linux.
    return ::close(file) < 0 ? lastSystemError() : std::error_code{};
}

std::error_code PosixFileSystem::rename(const std::string& from, const std::string& to) {
    return retrying([&] { return ::rename(from.c_str(), to.c_str()); }) < 0 ? lastSystemError() : std::error_code{};
}

std::error_code PosixFileSystem::link(const std::string& from, const std::string& to) {
    // linkat without AT_SYMLINK_FOLLOW: a link at `from` is not followed.
    return retrying([&] { return ::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0); }) < 0 ? lastSystemError()
                                                                                                : std::error_code{};
}

std::error_code PosixFileSystem::syncFolder(const std::string& path) {
    // The folder is opened for reading just to have a descriptor to give fsync; O_DIRECTORY
    // refuses anything that is not a folder.
    ReadDescriptor dir(retrying([&] { return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    if (dir.get() < 0) return lastSystemError();
    return retrying([&] { return ::fsync(dir.get()); }) < 0 ? lastSystemError() : std::error_code{};
}

std::error_code PosixFileSystem::remove(const std::string& path) {
    return retrying([&] { return ::unlink(path.c_str()); }) < 0 ? lastSystemError() : std::error_code{};
}

std::error_code PosixFileSystem::removeTree(const std::string& path) {
    std::error_code ec;
    // remove_all reports no error for a missing path, so removing a tree that is already gone
    // succeeds.
    std::filesystem::remove_all(path, ec);
    return ec;
}

FsResult<std::string> PosixFileSystem::readFile(const std::string& path) {
    ReadDescriptor fd(retrying([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); }));
    if (fd.get() < 0) return {{}, lastSystemError()};
    FsResult<std::string> out;
    char buffer[4096];
    for (;;) {
        ssize_t n = retrying([&] { return ::read(fd.get(), buffer, sizeof buffer); });
        // Bytes read before the error are dropped: the caller gets the whole file or an empty
        // value with the error.
        if (n < 0) return {{}, lastSystemError()};
        if (n == 0) return out;
        out.value.append(buffer, std::size_t(n));
    }
}

FsResult<bool> PosixFileSystem::exists(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return {true, {}};
    // ENOTDIR means that a parent in the path is not a folder, so nothing can exist below it; that
    // is a plain no.
    if (errno == ENOENT || errno == ENOTDIR) return {false, {}};
    return {false, lastSystemError()};
}

FsResult<bool> PosixFileSystem::isDirectory(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return {S_ISDIR(st.st_mode), {}};
    if (errno == ENOENT || errno == ENOTDIR) return {false, {}};
    return {false, lastSystemError()};
}

FsResult<std::vector<std::string>> PosixFileSystem::listFolder(const std::string& path) {
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return {{}, lastSystemError()};
    FsResult<std::vector<std::string>> out;
    // readdir returns null both at the end and on an error, and only errno tells them apart, so it
    // must start at zero.
    errno = 0;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") out.value.push_back(std::move(name));
    }
    // Taken before closedir, which may set errno itself. The names read so far stay in the value
    // beside the error.
    if (errno != 0) out.error = lastSystemError();
    ::closedir(dir);
    return out;
}

}  // namespace eng
