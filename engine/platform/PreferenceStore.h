// The small key-value store of the device: integers and strings under string keys, saved
// to one JSON file in the data folder. Every write is saved at once, atomically (a new file
// is written, flushed and renamed over the old one), so a crash never loses the store.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

class PreferenceStore {
public:
    PreferenceStore() = default;  // in memory only
    explicit PreferenceStore(std::string filePath);
    // An in-memory store holding what `text` (a store file's contents) holds; bad text
    // gives an empty store and one error line.
    static PreferenceStore fromText(std::string_view text, const std::string& name);

    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    bool hasKey(std::string_view key) const;

    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    void setFloat(std::string_view key, float value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes the file now; false (and an error line) when it could not be written.
    bool save() const;
    const std::string& path() const { return path_; }

private:
    using Value = std::variant<int, std::string, float>;
    void load();
    void read(std::string_view text, const std::string& name);
    void changed() const;

    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace eng
