// The chat folder's helpers over the content reader (engine/data/FieldReader.h): parse a
// document without letting any nlohmann exception out, require a key, and read a list of
// objects with one FieldReader per entry, so that every message names its place as
// "file: list[3].key: what is wrong".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/data/FieldReader.h"

namespace game::content {

// The parsed document, or nothing with `error` = "file: not valid JSON (...)".
std::optional<nlohmann::json> parse(std::string_view text, const std::string& file, std::string& error);

// A short name of a value's type, for messages that must not print the value.
std::string typeName(const nlohmann::json& v);

// Fails `r` at `key` when the key is absent.
void require(eng::FieldReader& r, std::string_view key);

// Calls read(entryReader, index) for each entry of the array doc[key] (absent: no
// entries). Each entry must be an object; the first problem stops the walk. False with
// `error` set when anything is wrong.
template <class F>
bool readObjectList(const nlohmann::json& doc, std::string_view key, const std::string& file, std::string& error,
                    F&& read) {
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_array()) {
        error = file + ": " + std::string(key) + ": must be a list of objects (got " + typeName(*it) + ")";
        return false;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& entry = (*it)[i];
        std::string place = file + ": " + std::string(key) + "[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            error = place + ": must be an object (got " + typeName(entry) + ")";
            return false;
        }
        eng::FieldReader r(entry, place);
        read(r, i);
        if (!r.ok()) {
            error = r.error();
            return false;
        }
    }
    return true;
}

}  // namespace game::content
