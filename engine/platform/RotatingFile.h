// A file that text is only ever appended to (a log, an event journal), kept from filling
// the disk and from being redirected. Once the next append would take it past its size
// limit, the file becomes the previous file (path + ".1", replacing the one before) and a
// new one starts: at most about twice the limit is ever on disk.
//
// The file is opened without following a link: a link planted at the path (or at the
// previous file's path) is removed and replaced, the file it points at left alone. Anything
// but a plain file at the path (a folder, a pipe) is refused.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace eng {

class RotatingFile {
public:
    static constexpr std::uint64_t kDefaultLimit = 1024 * 1024;

    explicit RotatingFile(std::string path, std::uint64_t limit = kDefaultLimit);
    ~RotatingFile();
    RotatingFile(const RotatingFile&) = delete;
    RotatingFile& operator=(const RotatingFile&) = delete;

    // Opens now (append() opens on first use); reports why the file cannot be written.
    std::error_code open();
    // Appends all of `text`, rotating first when it would pass the limit.
    std::error_code append(std::string_view text);

    const std::string& path() const { return path_; }
    std::string previousPath() const { return path_ + ".1"; }

private:
    std::error_code rotate();
    void close();

    std::string path_;
    std::uint64_t limit_;
    std::uint64_t size_ = 0;
    int fd_ = -1;
};

}  // namespace eng
