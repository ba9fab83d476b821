#include "game/save/SaveFileFormat.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

namespace game {

namespace {

using Json = nlohmann::ordered_json;  // keeps member order as written
using ReadJson = nlohmann::json;      // reading: a sorted map, so a large record parses in n log n

constexpr std::size_t kMaxBytes = 1u << 20;  // a record is a few hundred bytes
constexpr int kMaxDepth = 16;                // a record nests two levels
// What the game can count: a level number far beyond any player's, so the next level and
// the map's stations never overflow.
constexpr std::int32_t kMaxLevel = 1'000'000;
struct TooDeep {};

template <class Int>
std::optional<Int> wholeNumber(const ReadJson& j) {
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
std::optional<std::string> take(const ReadJson& obj, const char* name, T& field, T min = {},
                                T max = std::numeric_limits<T>::max()) {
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
        if (*v < min || *v > max)
            return badMember(name, "must be between " + std::to_string(min) + " and " + std::to_string(max));
        field = *v;
    }
    return std::nullopt;
}

// `order` holds the kinds as the file lists them: the record keeps that order.
std::optional<std::string> takeCounters(const ReadJson& obj, const std::vector<std::string>& order,
                                        IntIntDictionary& counters) {
    auto it = obj.find("LevelByGameTypes");
    if (it == obj.end()) return std::nullopt;
    if (!it->is_object()) return badMember("LevelByGameTypes", "expected an object");
    for (const std::string& name : order) {
        auto kind = decimalKey(name);
        std::string shown = name.size() <= 12 ? name : name.substr(0, 12) + "...";
        if (!kind) return badMember("LevelByGameTypes", "kind \"" + shown + "\" is not a whole number");
        auto count = wholeNumber<std::int32_t>(it->at(name));
        if (!count || *count < 0)
            return badMember("LevelByGameTypes", "count of kind " + shown + " is not a 32-bit whole number of 0 or more");
        counters[*kind] = *count;
    }
    return std::nullopt;
}

std::optional<std::string> takeAll(const ReadJson& obj, const std::vector<std::string>& counterOrder, SaveData& d) {
    for (auto problem : {take(obj, "Level", d.Level, 0, kMaxLevel), take(obj, "LevelSpecial", d.LevelSpecial, 0, kMaxLevel),
                         take(obj, "Coin", d.Coin, std::int64_t(0)), take(obj, "NamePlayer", d.NamePlayer),
                         take(obj, "IsHapic", d.IsHapic), take(obj, "IsSound", d.IsSound),
                         take(obj, "IsMusic", d.IsMusic), take(obj, "IsMasterSound", d.IsMasterSound),
                         takeCounters(obj, counterOrder, d.LevelByGameTypes)})
        if (problem) return problem;
    // Every record written has these: an object without them is some other file.
    for (const char* required : {"Level", "Coin"})
        if (!obj.contains(required)) return "lacks the member \"" + std::string(required) + "\"";
    return std::nullopt;
}

// nlohmann's message without its "[json.exception.parse_error.101] " tag, nor its excerpt of
// the input ("; last read: '...'").
std::string parseMessage(const std::exception& e) {
    std::string_view what = e.what();
    if (auto tagEnd = what.find("] "); tagEnd != std::string_view::npos) what.remove_prefix(tagEnd + 2);
    if (auto cut = what.find("; last read"); cut != std::string_view::npos) what = what.substr(0, cut);
    return std::string(what.substr(0, 160));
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
    if (text.size() > kMaxBytes) return {std::nullopt, "is larger than 1 MB"};
    ReadJson j;
    std::vector<std::string> counterOrder;
    std::string topKey;
    // Checks the depth as it parses, and notes the order of the counters' kinds.
    auto watch = [&](int depth, ReadJson::parse_event_t event, ReadJson& parsed) {
        if (depth > kMaxDepth) throw TooDeep{};
        if (event == ReadJson::parse_event_t::key) {
            if (depth == 1) topKey = parsed.get<std::string>();
            else if (depth == 2 && topKey == "LevelByGameTypes") counterOrder.push_back(parsed.get<std::string>());
        }
        return true;
    };
    try {
        j = ReadJson::parse(text, watch);
    } catch (const TooDeep&) {
        return {std::nullopt, "is nested deeper than " + std::to_string(kMaxDepth) + " levels"};
    } catch (const ReadJson::exception& e) {
        return {std::nullopt, "is not valid JSON: " + parseMessage(e)};
    }
    if (!j.is_object()) return {std::nullopt, "is not a JSON object"};
    SaveData d;
    if (auto problem = takeAll(j, counterOrder, d)) return {std::nullopt, *problem};
    return {std::move(d), {}};
}

}  // namespace game
