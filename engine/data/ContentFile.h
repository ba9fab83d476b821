// The one way to load a content file: the text parsed within limits (JsonFile.h), its
// top-level object handed to `read(FieldReader& top, Content& out)`, which reads the fields
// and checks what they mean together, and the first problem as the one message of the
// load, "file: place: what is wrong".
//
// A check after reading fails the reader of the place it is about: `top.fail("mazes", why)`,
// or `entry.failCheck(why)` for a check whose message names its own place under the entry
// ("mazes[2]: rows[1]: too short"). A nlohmann exception thrown inside `read` (a get<T>()
// on a value of another type) becomes a failure of the top level; none leaves these
// functions.
//     std::optional<Mazes> Mazes::Load(const std::string& path, std::string& error) {
//         return eng::loadContent<Mazes>(path, error, [](eng::FieldReader& top, Mazes& out) {
//             top.onlyKeys({"mazes"});
//             top.need("mazes");
//             out.mazes = eng::readObjects<Maze>(top, "mazes", readMaze, 1);
//         });
//     }
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/FieldReader.h"
#include "engine/data/JsonFile.h"
#include "engine/platform/AssetFile.h"

namespace eng {

// What a failure inside a read says of a nlohmann exception: its reason, without the
// library's tag and cut short.
std::string contentExceptionText(const nlohmann::json::exception& e);

// `text` read as the content of `file`; nothing, with `error` set, when it is not JSON,
// not an object, or `read` found a problem.
template <class Content, class Read>
std::optional<Content> parseContent(std::string_view text, const std::string& file, std::string& error, Read read,
                                    JsonLimits limits = {}) {
    nlohmann::json doc;
    if (!parseJsonText(text, file, doc, error, limits)) return std::nullopt;
    FieldReader top(doc, file);
    Content out{};
    try {
        if (top.ok()) read(top, out);
    } catch (const nlohmann::json::exception& e) {
        top.fail({}, "a value of the wrong kind (" + contentExceptionText(e) + ")");
    }
    if (!top.ok()) {
        error = top.error();
        return std::nullopt;
    }
    return out;
}

// The objects of the list under `key` (absent: none), `min` to `max` of them, each read
// by read(FieldReader& entry, T& out); the first problem stops the list and fails `r`.
template <class T, class Read>
std::vector<T> readObjects(FieldReader& r, std::string_view key, Read read, std::size_t min = 0,
                           std::size_t max = std::size_t(-1)) {
    std::vector<T> out;
    for (FieldReader entry : r.objects(key, min, max)) {
        T item{};
        read(entry, item);
        if (!entry.ok()) break;
        out.push_back(std::move(item));
    }
    return out;
}

// parseContent over the shipped file at `path` (read through readAssetFile: inside the app
// package on a phone), its messages naming it `name`; a file that cannot be read gives
// "<name>: cannot be read (<path>)".
template <class Content, class Read>
std::optional<Content> loadContent(const std::string& path, const std::string& name, std::string& error, Read read) {
    auto text = readAssetFile(path, error);
    if (!text) {
        if (name != path) error = name + ": cannot be read (" + path + ")";
        return std::nullopt;
    }
    return parseContent<Content>(*text, name, error, std::move(read));
}

// As above, the messages naming the file by its path ("<path>: cannot be read").
template <class Content, class Read>
std::optional<Content> loadContent(const std::string& path, std::string& error, Read read) {
    return loadContent<Content>(path, path, error, std::move(read));
}

}  // namespace eng
