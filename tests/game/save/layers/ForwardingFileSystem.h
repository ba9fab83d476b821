// A file-system layer that passes every operation to another layer, after asking a hook
// that may refuse it with an error. Test layers that fail, count or crash on chosen
// operations derive from it and override only the hook (or a single operation).
#pragma once

#include <memory>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/platform/FileSystem.h"

namespace save_test {

enum class FsOp {
    OpenForWrite, Write, Sync, Close, Rename, Link, SyncFolder, Remove, RemoveTree, ReadFile, Exists, IsDirectory, ListFolder
};

inline std::string_view toString(FsOp op) {
    constexpr std::string_view names[] = {"open", "write", "fsync", "close", "rename", "link", "fsync-folder",
                                          "remove", "remove-tree", "read", "exists", "is-directory", "list"};
    return names[int(op)];
}

class ForwardingFileSystem : public eng::FileSystem {
public:
    explicit ForwardingFileSystem(std::shared_ptr<eng::FileSystem> inner) : inner_(std::move(inner)) {}

    eng::FsResult<eng::FileHandle> openForWrite(const std::string& path) override {
        if (auto ec = before(FsOp::OpenForWrite)) return {-1, ec};
        return inner_->openForWrite(path);
    }
    std::error_code write(eng::FileHandle f, std::string_view data) override {
        if (auto ec = before(FsOp::Write)) return ec;
        return inner_->write(f, data);
    }
    std::error_code sync(eng::FileHandle f) override {
        if (auto ec = before(FsOp::Sync)) return ec;
        return inner_->sync(f);
    }
    std::error_code close(eng::FileHandle f) override {
        // A refused close still releases the handle, as the system call does.
        auto ec = before(FsOp::Close);
        auto inner = inner_->close(f);
        return ec ? ec : inner;
    }
    std::error_code rename(const std::string& from, const std::string& to) override {
        if (auto ec = before(FsOp::Rename)) return ec;
        return inner_->rename(from, to);
    }
    std::error_code link(const std::string& from, const std::string& to) override {
        if (auto ec = before(FsOp::Link)) return ec;
        return inner_->link(from, to);
    }
    std::error_code syncFolder(const std::string& path) override {
        if (auto ec = before(FsOp::SyncFolder)) return ec;
        return inner_->syncFolder(path);
    }
    std::error_code remove(const std::string& path) override {
        if (auto ec = before(FsOp::Remove)) return ec;
        return inner_->remove(path);
    }
    std::error_code removeTree(const std::string& path) override {
        if (auto ec = before(FsOp::RemoveTree)) return ec;
        return inner_->removeTree(path);
    }
    eng::FsResult<std::string> readFile(const std::string& path) override {
        if (auto ec = before(FsOp::ReadFile)) return {{}, ec};
        return inner_->readFile(path);
    }
    eng::FsResult<bool> exists(const std::string& path) override {
        if (auto ec = before(FsOp::Exists)) return {false, ec};
        return inner_->exists(path);
    }
    eng::FsResult<bool> isDirectory(const std::string& path) override {
        if (auto ec = before(FsOp::IsDirectory)) return {false, ec};
        return inner_->isDirectory(path);
    }
    eng::FsResult<std::vector<std::string>> listFolder(const std::string& path) override {
        if (auto ec = before(FsOp::ListFolder)) return {{}, ec};
        return inner_->listFolder(path);
    }

protected:
    // Called before each operation; an error refuses it.
    virtual std::error_code before(FsOp) { return {}; }
    eng::FileSystem& inner() { return *inner_; }

private:
    std::shared_ptr<eng::FileSystem> inner_;
};

}  // namespace save_test
