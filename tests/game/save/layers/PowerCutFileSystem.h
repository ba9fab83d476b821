// An in-memory file system that knows what has reached the device: a file's bytes only
// once it was fsynced, a folder's creations, renames and removals only once the folder
// was fsynced. powerCut() throws away everything else, as losing power would; the folder
// changes made since the last folder fsync survive as a prefix of their order (a journal
// keeps them in order, but may have written any number of them).
//
// failAfter(n) makes the device vanish after n more operations (every later one fails
// with EIO), so that a cut can fall at any chosen point of a save.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"

namespace save_test {

class PowerCutFileSystem : public eng::FileSystem {
public:
    explicit PowerCutFileSystem(std::string folder);

    const std::string& folder() const { return folder_; }
    void makeFolder(const std::string& path);  // durable at once

    void failAfter(std::size_t operations) { remaining_ = operations; }
    std::size_t operations() const { return operations_; }
    // Folder changes not yet durable, which a cut may keep a prefix of.
    std::size_t pendingFolderChanges() const { return pending_.size(); }
    // Loses power, keeping the first `keptFolderChanges` pending folder changes; the device
    // works again afterwards.
    void powerCut(std::size_t keptFolderChanges);

    eng::FsResult<eng::FileHandle> openForWrite(const std::string& path) override;
    std::error_code write(eng::FileHandle file, std::string_view data) override;
    std::error_code sync(eng::FileHandle file) override;
    std::error_code close(eng::FileHandle file) override;
    std::error_code rename(const std::string& from, const std::string& to) override;
    std::error_code link(const std::string& from, const std::string& to) override;
    std::error_code syncFolder(const std::string& path) override;
    std::error_code remove(const std::string& path) override;
    std::error_code removeTree(const std::string& path) override;
    eng::FsResult<std::string> readFile(const std::string& path) override;
    eng::FsResult<bool> exists(const std::string& path) override;
    eng::FsResult<bool> isDirectory(const std::string& path) override;
    eng::FsResult<std::vector<std::string>> listFolder(const std::string& path) override;

private:
    struct Inode {
        std::string data;     // what the process sees
        std::string durable;  // what was last fsynced
    };
    struct Change {  // one folder change: `to` names `inode` (or nothing), `from` is unnamed
        std::string from, to;
        std::optional<int> inode;
    };
    using Names = std::map<std::string, int>;  // path -> inode

    std::error_code step();  // counts one operation; EIO once the device is gone
    static void apply(Names& names, const Change& c);
    void change(Change c);
    bool isFolder(const std::string& path) const { return folders_.count(path) > 0; }
    bool parentExists(const std::string& path) const;

    std::string folder_;
    std::set<std::string> folders_;
    std::map<int, Inode> inodes_;  // never freed: a cut may bring an old name back
    Names names_, durableNames_;
    std::vector<Change> pending_;
    std::map<eng::FileHandle, int> open_;  // handle -> inode
    int nextInode_ = 1;
    eng::FileHandle nextHandle_ = 3;
    std::size_t operations_ = 0;
    std::optional<std::size_t> remaining_;
};

}  // namespace save_test
