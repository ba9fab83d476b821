// Reading a mini-game's content file: the JSON document (every nlohmann failure caught) and
// its lists of layouts, each read through a FieldReader whose messages name the file and
// the entry ("maze.json: mazes[2]: rows: ..."). Loaders throw ContentError from their
// checks; readContent turns it into the one error message of the load.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/FieldReader.h"

namespace game {

// "place: what is wrong"; the file is put in front by readContent.
struct ContentError : std::runtime_error {
    ContentError(const std::string& place, const std::string& what) : std::runtime_error(place + ": " + what) {}
};

// The type of a JSON value, for messages that must not print the value itself.
std::string jsonTypeName(const nlohmann::json& v);

// Reads and parses `path`, then calls `read(document, file)`; on any failure, nothing and
// `error` = "<file>: <place>: <what is wrong>".
template <class T>
std::optional<T> readContent(const std::string& path, std::string& error,
                             const std::function<T(const nlohmann::json&, const std::string&)>& read);
// The parsed document (eng::parseJsonText: every parser failure caught, the place named).
std::optional<nlohmann::json> parseContent(const std::string& path, std::string& error);

// The entries of the array `key` in `doc` (which lies at `within`, "" for the document):
// each must be an object. `fn(reader, place, entry)` reads one; the reader's failure (if
// any) is thrown on.
template <class T, class F>
std::vector<T> readEntries(const nlohmann::json& doc, const std::string& file, const std::string& within,
                           const char* key, bool required, F fn) {
    std::vector<T> out;
    std::string list = within.empty() ? std::string(key) : within + "." + key;
    auto it = doc.find(key);
    if (it == doc.end()) {
        if (required) throw ContentError(within.empty() ? "document" : within, std::string("missing \"") + key + "\"");
        return out;
    }
    if (!it->is_array()) throw ContentError(list, "must be a list (got " + jsonTypeName(*it) + ")");
    if (required && it->empty()) throw ContentError(list, "must not be empty");
    for (std::size_t i = 0; i < it->size(); ++i) {
        std::string place = list + "[" + std::to_string(i) + "]";
        const nlohmann::json& e = (*it)[i];
        if (!e.is_object()) throw ContentError(place, "must be an object (got " + jsonTypeName(e) + ")");
        eng::FieldReader r(e, file + ": " + place);
        T value = fn(r, place, e);
        if (!r.ok()) throw std::runtime_error(r.error());  // already "file: place: key: what"
        out.push_back(std::move(value));
    }
    return out;
}

template <class T>
std::optional<T> readContent(const std::string& path, std::string& error,
                             const std::function<T(const nlohmann::json&, const std::string&)>& read) {
    auto doc = parseContent(path, error);
    if (!doc) return std::nullopt;
    try {
        if (!doc->is_object()) throw ContentError("document", "must be an object (got " + jsonTypeName(*doc) + ")");
        return read(*doc, path);
    } catch (const ContentError& e) {
        error = path + ": " + e.what();
    } catch (const nlohmann::json::exception& e) {
        error = path + ": document: " + e.what();
    } catch (const std::runtime_error& e) {
        error = e.what();
    }
    return std::nullopt;
}

}  // namespace game
