#include "engine/data/JsonFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

namespace {

struct TooDeep {};

// "line L, column C" of a byte offset, both counted from 1.
std::string placeOf(std::string_view text, std::size_t byte) {
    byte = std::min(byte, text.size());
    auto before = text.substr(0, byte);
    std::size_t line = 1 + std::size_t(std::count(before.begin(), before.end(), '\n'));
    std::size_t lineStart = before.rfind('\n');
    std::size_t column = lineStart == std::string_view::npos ? byte + 1 : byte - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser's reason without its excerpt of the input ("...; last read: '<token>'"),
// which can be as long as the whole file.
std::string reasonOf(const nlohmann::json::exception& e) {
    std::string what = e.what();
    if (auto cut = what.find("; last read"); cut != std::string::npos) what.resize(cut);
    if (auto start = what.find("] "); start != std::string::npos) what.erase(0, start + 2);
    if (auto at = what.find(": syntax error"); at != std::string::npos) what.erase(0, at + 2);
    if (what.size() > 120) what.resize(120);
    return what;
}

}  // namespace

bool parseJsonText(std::string_view text, const std::string& file, nlohmann::json& out, std::string& error,
                   JsonLimits limits) {
    if (text.size() > limits.maxBytes) {
        error = file + ": larger than " + std::to_string(limits.maxBytes) + " bytes";
        return false;
    }
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // The depth is checked while parsing: a deeper document is never built, so nothing
    // later (copies, comparisons, dumps, all recursive) can run out of stack on it.
    auto depthCheck = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > limits.maxDepth) throw TooDeep{};
        return true;
    };
    try {
        out = nlohmann::json::parse(text, depthCheck);
        return true;
    } catch (const TooDeep&) {
        error = file + ": nested deeper than " + std::to_string(limits.maxDepth) + " levels";
    } catch (const nlohmann::json::parse_error& e) {
        error = file + ": " + placeOf(text, e.byte > 0 ? e.byte - 1 : 0) + ": not valid JSON (" + reasonOf(e) + ")";
    } catch (const nlohmann::json::exception& e) {
        error = file + ": not valid JSON (" + reasonOf(e) + ")";
    }
    out = nullptr;
    return false;
}

JsonFileStatus readJsonFile(const std::string& path, nlohmann::json& out, std::string& error, JsonLimits limits) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return JsonFileStatus::Missing;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return JsonFileStatus::Invalid;
    }
    auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > limits.maxBytes) {
        error = path + ": larger than " + std::to_string(limits.maxBytes) + " bytes";
        return JsonFileStatus::Invalid;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parseJsonText(text.str(), path, out, error, limits) ? JsonFileStatus::Ok : JsonFileStatus::Invalid;
}

}  // namespace eng
