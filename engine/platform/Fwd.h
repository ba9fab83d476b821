// Forward declarations of the the platform layer module, for headers that
// only name these types.
#pragma once

namespace eng {
class DataFolder;
class FileSystem;
class Haptics;
class Platform;
class PreferenceStore;
class Random;
class Toast;
class UrlOpener;
}  // namespace eng
