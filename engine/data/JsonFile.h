// Reads a whole JSON file for a loader: tells a missing file apart from one that cannot be
// parsed, and phrases the parse error as "file: what is wrong".
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace eng {

enum class JsonFileStatus { Missing, Ok, Invalid };

JsonFileStatus readJsonFile(const std::string& path, nlohmann::json& out, std::string& error);

}  // namespace eng
