// Reading a puzzle's designer file: the whole file through the content reader, one message
// ("file: place: what is wrong") for the first problem, and the small shapes every puzzle
// layout uses (points around the widget's centre in canvas units, lists of emoji).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Math.h"
#include "engine/data/FieldReader.h"
#include "engine/platform/AssetFile.h"

namespace game::puzzles {

// Half the canvas: every point of a layout lies within it.
inline constexpr float kHalfWidth = 540, kHalfHeight = 960;

// The file's top-level object read by read(FieldReader&, Content&); nothing, with `error`
// set, when the file is missing, not JSON, or `read` found a problem.
template <class Content, class Read>
std::optional<Content> loadPuzzleFile(const std::string& path, std::string& error, Read read) {
    auto text = eng::readAssetFile(path, error);
    if (!text) return std::nullopt;
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception&) {  // out_of_range too, not only parse_error
        error = path + ": top level: not valid JSON";
        return std::nullopt;
    }
    eng::FieldReader r(doc, path);
    Content out;
    if (r.ok()) read(r, out);
    if (!r.ok()) {
        error = r.error();
        return std::nullopt;
    }
    return out;
}

// {"x": .., "y": ..}, both required, inside the canvas.
eng::Vec2 readPoint(eng::FieldReader& r);
// A list of `min` to `max` points under `key` (required).
std::vector<eng::Vec2> readPoints(eng::FieldReader& r, std::string_view key, std::size_t min, std::size_t max);
// A list of at least `min` distinct, non-empty emoji texts under `key` (required).
std::vector<std::string> readEmoji(eng::FieldReader& r, std::string_view key, std::size_t min);
// Fails `key` unless it is present.
void require(eng::FieldReader& r, std::string_view key);

}  // namespace game::puzzles
