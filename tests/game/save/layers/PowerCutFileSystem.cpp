/*
 * Two name tables map paths to inodes: the one the process sees changes at once, while the durable
 * one catches up when syncFolder or powerCut replays pending changes in order. File contents
 * follow the same split inside each inode, with sync copying the bytes across. Each file operation
 * goes through step() first, so a vanished device refuses it before any file or name changes;
 * close alone still releases its handle. A new file keeps its content through a cut only if its
 * bytes were synced and its name was flushed or falls in the kept prefix.
 */
#include "tests/game/save/layers/PowerCutFileSystem.h"

#include <cerrno>

namespace save_test {

namespace {
std::error_code err(int e) { return {e, std::generic_category()}; }
}  // namespace

PowerCutFileSystem::PowerCutFileSystem(std::string folder) : folder_(std::move(folder)) { makeFolder(folder_); }

void PowerCutFileSystem::makeFolder(const std::string& path) { folders_.insert(path); }

// Refused calls are counted too. With failAfter(2), two calls pass and the third and later ones
// get EIO until powerCut() lifts the limit.
std::error_code PowerCutFileSystem::step() {
    ++operations_;
    if (!remaining_) return {};
    if (*remaining_ == 0) return err(EIO);
    --*remaining_;
    return {};
}

bool PowerCutFileSystem::parentExists(const std::string& path) const {
    auto slash = path.rfind('/');
    return slash != std::string::npos && isFolder(path.substr(0, slash));
}

// Serves both tables, so a replay gives the durable names the same result the process saw. A
// rename of a to b drops a, then points b at its inode, replacing any earlier b; a removal has
// only `from`, a creation or link only `to`.
void PowerCutFileSystem::apply(Names& names, const Change& c) {
    if (!c.from.empty()) names.erase(c.from);
    if (c.inode) names[c.to] = *c.inode;
    else if (!c.to.empty()) names.erase(c.to);
}

void PowerCutFileSystem::change(Change c) {
    apply(names_, c);
    pending_.push_back(std::move(c));
}

void PowerCutFileSystem::powerCut(std::size_t keptFolderChanges) {
    for (std::size_t i = 0; i < keptFolderChanges && i < pending_.size(); ++i) apply(durableNames_, pending_[i]);
    pending_.clear();
    names_ = durableNames_;
    // A file that was never synced comes back empty if its name survived, since its durable bytes
    // start empty.
    for (auto& [id, inode] : inodes_) inode.data = inode.durable;
    open_.clear();
    remaining_.reset();
}

eng::FsResult<eng::FileHandle> PowerCutFileSystem::openForWrite(const std::string& path) {
    if (auto ec = step()) return {-1, ec};
    if (isFolder(path)) return {-1, err(EISDIR)};
    if (!parentExists(path)) return {-1, err(ENOENT)};
    int id;
    if (auto it = names_.find(path); it != names_.end()) {
        id = it->second;
        inodes_[id].data.clear();  // truncation reaches the device only with the next fsync
    } else {
        id = nextInode_++;
        inodes_[id];
        // Only a new name is a folder change; reopening an existing file leaves the pending list
        // alone.
        change({"", path, id});
    }
    eng::FileHandle h = nextHandle_++;
    open_[h] = id;
    return {h, {}};
}

std::error_code PowerCutFileSystem::write(eng::FileHandle file, std::string_view data) {
    if (auto ec = step()) return ec;
    auto it = open_.find(file);
    if (it == open_.end()) return err(EBADF);
    inodes_[it->second].data.append(data);
    return {};
}

std::error_code PowerCutFileSystem::sync(eng::FileHandle file) {
    if (auto ec = step()) return ec;
    auto it = open_.find(file);
    if (it == open_.end()) return err(EBADF);
    auto& inode = inodes_[it->second];
    inode.durable = inode.data;
    return {};
}

std::error_code PowerCutFileSystem::close(eng::FileHandle file) {
    auto ec = step();
    // The erase comes first in the condition so that the handle is released even when the device
    // is gone.
    if (open_.erase(file) == 0 && !ec) return err(EBADF);
    return ec;
}

std::error_code PowerCutFileSystem::rename(const std::string& from, const std::string& to) {
    if (auto ec = step()) return ec;
    if (isFolder(to) || isFolder(from)) return err(EISDIR);
    auto it = names_.find(from);
    if (it == names_.end()) return err(ENOENT);
    if (!parentExists(to)) return err(ENOENT);
    // Renaming a file to itself succeeds without adding a pending change, which would give a cut
    // one more prefix to keep.
    if (from != to) change({from, to, it->second});
    return {};
}

std::error_code PowerCutFileSystem::link(const std::string& from, const std::string& to) {
    if (auto ec = step()) return ec;
    if (isFolder(from)) return err(EPERM);
    auto it = names_.find(from);
    if (it == names_.end() || !parentExists(to)) return err(ENOENT);
    if (isFolder(to) || names_.count(to)) return err(EEXIST);
    // Both names now share one inode, so writing or truncating through either shows under both.
    change({"", to, it->second});
    return {};
}

std::error_code PowerCutFileSystem::syncFolder(const std::string& path) {
    if (auto ec = step()) return ec;
    if (!isFolder(path)) return err(ENOENT);
    for (const auto& c : pending_) apply(durableNames_, c);
    pending_.clear();
    return {};
}

std::error_code PowerCutFileSystem::remove(const std::string& path) {
    if (auto ec = step()) return ec;
    if (isFolder(path)) return err(EISDIR);
    if (!names_.count(path)) return err(ENOENT);
    change({path, "", std::nullopt});
    return {};
}

std::error_code PowerCutFileSystem::removeTree(const std::string& path) {
    if (auto ec = step()) return ec;
    std::string prefix = path + "/";
    std::vector<std::string> doomed;
    for (auto& [name, id] : names_)
        if (name.rfind(prefix, 0) == 0) doomed.push_back(name);
    // Names are gathered first because change() erases from the map that the loop above walks.
    for (auto& name : doomed) change({name, "", std::nullopt});
    for (auto it = folders_.begin(); it != folders_.end();)
        it = (*it == path || it->rfind(prefix, 0) == 0) ? folders_.erase(it) : std::next(it);
    return {};
}

eng::FsResult<std::string> PowerCutFileSystem::readFile(const std::string& path) {
    if (auto ec = step()) return {{}, ec};
    if (isFolder(path)) return {{}, err(EISDIR)};
    auto it = names_.find(path);
    if (it == names_.end()) return {{}, err(ENOENT)};
    return {inodes_[it->second].data, {}};
}

eng::FsResult<bool> PowerCutFileSystem::exists(const std::string& path) {
    if (auto ec = step()) return {false, ec};
    return {isFolder(path) || names_.count(path) > 0, {}};
}

eng::FsResult<bool> PowerCutFileSystem::isDirectory(const std::string& path) {
    if (auto ec = step()) return {false, ec};
    return {isFolder(path), {}};
}

eng::FsResult<std::vector<std::string>> PowerCutFileSystem::listFolder(const std::string& path) {
    if (auto ec = step()) return {{}, ec};
    if (!isFolder(path)) return {{}, err(ENOENT)};
    std::string prefix = path + "/";
    eng::FsResult<std::vector<std::string>> out;
    // Direct children only: for /device/data, /device/data/a is listed as a, while
    // /device/data/sub/b is left out because of its further slash.
    auto direct = [&](const std::string& p) { return p.rfind(prefix, 0) == 0 && p.find('/', prefix.size()) == std::string::npos; };
    for (auto& [name, id] : names_)
        if (direct(name)) out.value.push_back(name.substr(prefix.size()));
    for (auto& f : folders_)
        if (direct(f)) out.value.push_back(f.substr(prefix.size()));
    return out;
}

}  // namespace save_test
