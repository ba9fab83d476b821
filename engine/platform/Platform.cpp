#include "engine/platform/Platform.h"

#include "engine/platform/DataFolder.h"

namespace eng {

namespace {
std::string prepared(const std::string& path) {
    DataFolder::ensure(path);
    return path;
}
}  // namespace

Platform::Platform(std::string dataPath)
    : dataPath_(prepared(dataPath)), prefs_(dataPath_ + "/prefs.json") {}

std::string Platform::pathFor(const std::string& fileName) const {
    return dataPath_.empty() ? fileName : dataPath_ + "/" + fileName;
}

}  // namespace eng
