#include "engine/data/JsonFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

JsonFileStatus readJsonFile(const std::string& path, nlohmann::json& out, std::string& error) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return JsonFileStatus::Missing;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return JsonFileStatus::Invalid;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        out = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {  // parse_error, and out_of_range for 1e400
        error = path + ": not valid JSON (" + e.what() + ")";
        return JsonFileStatus::Invalid;
    }
    return JsonFileStatus::Ok;
}

}  // namespace eng
