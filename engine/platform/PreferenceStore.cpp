/*
 * Keeps typed values in a map that answers every read, and mirrors the map to a JSON file when the
 * store has a path. Loading fills the map once, at construction; after that each setter or
 * effective delete changes the map and goes through changed() to save(), which rewrites the whole
 * file. A failed save leaves the map as changed, so memory can be ahead of the disk until a later
 * save succeeds.
 */
#include "engine/platform/PreferenceStore.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

#include "engine/data/JsonFile.h"
#include "engine/platform/Log.h"

namespace eng {

PreferenceStore::PreferenceStore(std::string filePath) : path_(std::move(filePath)) { load(); }

// path_ stays empty here, so later changes to the returned store are never written; `name` only
// labels error lines.
PreferenceStore PreferenceStore::fromText(std::string_view text, const std::string& name) {
    PreferenceStore store;
    store.read(text, name);
    return store;
}

void PreferenceStore::load() {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;  // a first start has no store yet
    std::stringstream ss;
    ss << in.rdbuf();
    read(ss.str(), path_);
}

void PreferenceStore::read(std::string_view text, const std::string& name) {
    nlohmann::json j;
    std::string error;
    if (!parseJsonText(text, "Preferences " + name, j, error, {1u << 20, 8})) {
        log::error(error + "; starting with empty preferences.");
        return;
    }
    if (!j.is_object()) {
        log::error("Preferences " + name + ": not a JSON object; starting with empty preferences.");
        return;
    }
    // A value the store could not have written (out of its type's range) is left out.
    for (auto& [k, v] : j.items()) {
        // Unsigned comes first because is_number_integer() is also true for unsigned values. The
        // range is checked before narrowing to int: 3000000000 is above INT_MAX (2147483647), so
        // its key stays absent and getters give their fallback.
        if (v.is_number_unsigned()) {
            if (v.get<std::uint64_t>() <= std::uint64_t(INT_MAX)) values_[k] = v.get<int>();
        } else if (v.is_number_integer()) {
            if (auto i = v.get<std::int64_t>(); i >= INT_MIN && i <= INT_MAX) values_[k] = int(i);
        } else if (v.is_number_float()) {
            // A double beyond float's range must not reach the cast, whose result would be
            // undefined; 1e39 is dropped, 0.5 is kept.
            if (double d = v.get<double>(); std::isfinite(d) && std::fabs(d) <= FLT_MAX) values_[k] = float(d);
        } else if (v.is_string()) {
            values_[k] = v.get<std::string>();
        }
    }
}

// The stored type must match, with no conversion between numbers: after setFloat("v", 2),
// getInt("v", 7) gives 7, although hasKey("v") is true.
int PreferenceStore::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

float PreferenceStore::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

bool PreferenceStore::hasKey(std::string_view key) const { return values_.count(key) > 0; }

void PreferenceStore::setInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
    changed();
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
    changed();
}

void PreferenceStore::setFloat(std::string_view key, float value) {
    values_[std::string(key)] = value;
    changed();
}

// A missing key returns before changed(), so deleting nothing costs no file write.
void PreferenceStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    changed();
}

void PreferenceStore::deleteAll() {
    values_.clear();
    changed();
}

void PreferenceStore::changed() const {
    if (!path_.empty()) save();
}

bool PreferenceStore::save() const {
    if (path_.empty()) return true;
    nlohmann::json j = nlohmann::json::object();
    // Visiting passes each value on in its own type, so a whole float is written as 2.0 and read()
    // takes it back as a float, not an int.
    for (auto& entry : values_) std::visit([&](auto& x) { j[entry.first] = x; }, entry.second);
    std::string text = j.dump();
    std::string tmp = path_ + ".tmp";
    // A fresh file, never through a link: whatever sits at the temporary name (a file left
    // by a crash, or a planted link) is removed, not written through.
    ::unlink(tmp.c_str());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    // write() may take only part of the text, so the loop goes on from `off` until all of it is
    // written or a call fails.
    for (std::size_t off = 0; ok && off < text.size();) {
        ssize_t n = ::write(fd, text.data() + off, text.size() - off);
        if (n <= 0) ok = false;
        else off += std::size_t(n);
    }
    // The data is flushed before the rename; otherwise a crash could leave the final name on a
    // file whose contents never reached the disk.
    if (ok && ::fsync(fd) != 0) ok = false;
    // Closing does not depend on `ok`, so the descriptor is released after a failed write or flush
    // too.
    if (fd >= 0 && ::close(fd) != 0) ok = false;
    if (ok && std::rename(tmp.c_str(), path_.c_str()) != 0) ok = false;
    // The old file is replaced only by a successful rename, so on failure it is still whole and
    // just the temporary one is removed.
    if (!ok) {
        log::error("Preferences " + path_ + ": could not be saved.");
        std::remove(tmp.c_str());
    }
    return ok;
}

}  // namespace eng
