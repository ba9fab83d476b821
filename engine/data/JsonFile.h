// Reads a whole JSON file for a loader: tells a missing file apart from one that cannot be
// parsed, and phrases a parse error as "file: line L, column C: not valid JSON (why)".
// Every parser failure is caught (syntax, numbers beyond a double, nesting deeper than any
// of our files needs, a file larger than its limit); no message quotes the input.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

enum class JsonFileStatus { Missing, Ok, Invalid };

struct JsonLimits {
    std::size_t maxBytes = 8u << 20;  // larger is a damaged or hostile file
    int maxDepth = 64;                // our files nest a handful of levels
};

// False with `error` set when `text` is not one JSON value within `limits`. A UTF-8
// byte-order mark before the value is skipped.
bool parseJsonText(std::string_view text, const std::string& file, nlohmann::json& out, std::string& error,
                   JsonLimits limits = {});

JsonFileStatus readJsonFile(const std::string& path, nlohmann::json& out, std::string& error,
                            JsonLimits limits = {});

}  // namespace eng
