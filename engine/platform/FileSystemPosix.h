// The real file-system layer on POSIX: each operation is the system call of the same name,
// retried on EINTR, with errno turned into the result's error.
#pragma once

#include "engine/platform/FileSystem.h"

namespace eng {

class PosixFileSystem final : public FileSystem {
public:
    FsResult<FileHandle> openForWrite(const std::string& path) override;
    std::error_code write(FileHandle file, std::string_view data) override;
    std::error_code sync(FileHandle file) override;
    std::error_code close(FileHandle file) override;
    std::error_code rename(const std::string& from, const std::string& to) override;
    std::error_code link(const std::string& from, const std::string& to) override;
    std::error_code syncFolder(const std::string& path) override;
    std::error_code remove(const std::string& path) override;
    std::error_code removeTree(const std::string& path) override;
    FsResult<std::string> readFile(const std::string& path) override;
    FsResult<bool> exists(const std::string& path) override;
    FsResult<bool> isDirectory(const std::string& path) override;
    FsResult<std::vector<std::string>> listFolder(const std::string& path) override;
};

}  // namespace eng
