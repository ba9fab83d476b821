/*
 * Keeps nlohmann's exceptions inside parse and words JSON problems for content messages. It
 * reports the first problem found and holds no state.
 */
#include "game/chat/ContentJson.h"

namespace game::content {

std::optional<nlohmann::json> parse(std::string_view text, const std::string& file, std::string& error) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // e.what() names the byte position, never the input around it.
        error = file + ": not valid JSON (" + e.what() + ")";
        return std::nullopt;
    }
}

std::string typeName(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::string: return "a text";
        case nlohmann::json::value_t::boolean: return "true or false";
        case nlohmann::json::value_t::null: return "null";
        // nlohmann has separate signed, unsigned and floating types, which all end up here.
        default: return "a number";
    }
}

void require(eng::FieldReader& r, std::string_view key) {
    // The ok() test comes first so that an earlier failure is not followed by a second one.
    if (r.ok() && !r.has(key)) r.fail(key, "is missing");
}

}  // namespace game::content
