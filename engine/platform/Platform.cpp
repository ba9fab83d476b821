/*
 * Ensures the data folder before the preference store loads its file from there, builds paths
 * under it, and checks package identifiers.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/DataFolder.h"

namespace eng {

namespace {
std::string prepared(const std::string& path) {
    DataFolder::ensure(path);
    return path;
}
}  // namespace

// Member order matters: dataPath_ is declared before prefs_, so the folder is ensured before the
// store reads prefs.json.
Platform::Platform(std::string dataPath)
    : dataPath_(prepared(dataPath)), prefs_(dataPath_ + "/prefs.json") {}

bool Platform::isPackageIdentifier(std::string_view id) {
    int names = 0;
    std::size_t start = 0;
    // With `<=`, a trailing dot gives one more, empty name, which is refused: "a.b." ends with a
    // round at start 4, its size.
    while (start <= id.size()) {
        std::size_t end = id.find('.', start);
        if (end == std::string_view::npos) end = id.size();
        std::string_view name = id.substr(start, end - start);
        auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
        auto digit = [](char c) { return c >= '0' && c <= '9'; };
        if (name.empty() || !letter(name.front())) return false;
        for (char c : name)
            if (!letter(c) && !digit(c) && c != '_') return false;
        ++names;
        start = end + 1;
    }
    return names >= 2;
}

std::string Platform::pathFor(const std::string& fileName) const {
    return dataPath_.empty() ? fileName : dataPath_ + "/" + fileName;
}

}  // namespace eng
