#include "game/save/SaveFileFormat.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace game {

namespace {

using Json = nlohmann::ordered_json;  // keeps member order as written

template <class Int>
std::optional<Int> wholeNumber(const Json& j) {
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<Int>::max())) return std::nullopt;
        return Int(u);
    }
    if (j.is_number_integer()) {
        auto s = j.get<std::int64_t>();
        if (s < std::int64_t(std::numeric_limits<Int>::min()) || s > std::int64_t(std::numeric_limits<Int>::max()))
            return std::nullopt;
        return Int(s);
    }
    return std::nullopt;
}

std::optional<std::int32_t> decimalKey(const std::string& s) {
    std::int32_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

std::string badMember(std::string_view name, std::string_view what) {
    return "has a bad member \"" + std::string(name) + "\": " + std::string(what);
}

// Reads one member into `field` when present; the problem text when it has the wrong type.
template <class T>
std::optional<std::string> take(const Json& obj, const char* name, T& field) {
    auto it = obj.find(name);
    if (it == obj.end()) return std::nullopt;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) return badMember(name, "expected true or false");
        field = it->template get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) return badMember(name, "expected a string");
        field = it->template get<std::string>();
    } else {
        auto v = wholeNumber<T>(*it);
        if (!v) return badMember(name, sizeof(T) == 8 ? "expected a 64-bit whole number" : "expected a 32-bit whole number");
        field = *v;
    }
    return std::nullopt;
}

std::optional<std::string> takeCounters(const Json& obj, IntIntDictionary& counters) {
    auto it = obj.find("LevelByGameTypes");
    if (it == obj.end()) return std::nullopt;
    if (!it->is_object()) return badMember("LevelByGameTypes", "expected an object");
    for (const auto& [name, value] : it->items()) {
        auto kind = decimalKey(name);
        if (!kind) return badMember("LevelByGameTypes", "kind \"" + name + "\" is not a whole number");
        auto count = wholeNumber<std::int32_t>(value);
        if (!count) return badMember("LevelByGameTypes", "count of kind " + name + " is not a 32-bit whole number");
        counters[*kind] = *count;
    }
    return std::nullopt;
}

std::optional<std::string> takeAll(const Json& obj, SaveData& d) {
    for (auto problem : {take(obj, "Level", d.Level), take(obj, "LevelSpecial", d.LevelSpecial),
                         take(obj, "Coin", d.Coin), take(obj, "NamePlayer", d.NamePlayer),
                         take(obj, "IsHapic", d.IsHapic), take(obj, "IsSound", d.IsSound),
                         take(obj, "IsMusic", d.IsMusic), take(obj, "IsMasterSound", d.IsMasterSound),
                         takeCounters(obj, d.LevelByGameTypes)})
        if (problem) return problem;
    return std::nullopt;
}

// nlohmann's message without its "[json.exception.parse_error.101] " tag.
std::string parseMessage(const std::exception& e) {
    std::string_view what = e.what();
    if (auto tagEnd = what.find("] "); tagEnd != std::string_view::npos) what.remove_prefix(tagEnd + 2);
    return std::string(what);
}

}  // namespace

std::string WriteSaveText(const SaveData& d) {
    Json counters = Json::object();
    for (const auto& [kind, count] : d.LevelByGameTypes) counters[std::to_string(kind)] = count;
    Json j = Json::object();
    j["Level"] = d.Level;
    j["LevelSpecial"] = d.LevelSpecial;
    j["Coin"] = d.Coin;
    j["NamePlayer"] = d.NamePlayer;
    j["IsHapic"] = d.IsHapic;
    j["IsSound"] = d.IsSound;
    j["IsMusic"] = d.IsMusic;
    j["IsMasterSound"] = d.IsMasterSound;
    j["LevelByGameTypes"] = std::move(counters);
    // A name that is not valid UTF-8 is written with replacement characters, not refused.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

SaveTextRead ReadSaveText(std::string_view text) {
    if (text.empty()) return {std::nullopt, "is empty"};
    Json j;
    try {
        j = Json::parse(text);
    } catch (const Json::parse_error& e) {
        return {std::nullopt, "is not valid JSON: " + parseMessage(e)};
    }
    if (!j.is_object()) return {std::nullopt, "is not a JSON object"};
    SaveData d;
    if (auto problem = takeAll(j, d)) return {std::nullopt, *problem};
    return {std::move(d), {}};
}

}  // namespace game
