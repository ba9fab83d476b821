#include "engine/platform/SystemError.h"
#include "engine/platform/RotatingFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {


int openNoFollow(const std::string& path, int extra) {
    // O_NONBLOCK: a pipe planted at the path must not hang the open; plain files ignore it.
    int flags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | extra;
    int fd;
    do fd = ::open(path.c_str(), flags, 0644);
    while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

RotatingFile::RotatingFile(std::string path, std::uint64_t limit) : path_(std::move(path)), limit_(limit) {}

RotatingFile::~RotatingFile() { close(); }

void RotatingFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::error_code RotatingFile::open() {
    if (fd_ >= 0) return {};
    int fd = openNoFollow(path_, 0);
    if (fd < 0 && errno == ELOOP) {  // a link: replace it, exclusively, in case another one appears
        if (::unlink(path_.c_str()) != 0 && errno != ENOENT) return lastSystemError();
        fd = openNoFollow(path_, O_EXCL);
    }
    if (fd < 0) return lastSystemError();
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::make_error_code(std::errc::invalid_argument);
    }
    fd_ = fd;
    size_ = std::uint64_t(st.st_size);
    return {};
}

std::error_code RotatingFile::rotate() {
    close();
    // rename() replaces whatever is at the previous path, a link included, without following it.
    if (::rename(path_.c_str(), previousPath().c_str()) != 0 && errno != ENOENT) return lastSystemError();
    return open();
}

std::error_code RotatingFile::append(std::string_view text) {
    if (auto ec = open()) return ec;
    if (size_ > 0 && size_ + text.size() > limit_)
        if (auto ec = rotate()) return ec;
    while (!text.empty()) {
        ssize_t n = ::write(fd_, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return lastSystemError();
        if (n == 0) return std::make_error_code(std::errc::io_error);
        size_ += std::uint64_t(n);
        text.remove_prefix(std::size_t(n));
    }
    return {};
}

}  // namespace eng
