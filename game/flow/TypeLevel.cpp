/*
 * Converts level kinds to and from names and stored integers, using one name table indexed by the
 * enum value.
 */
#include "game/flow/TypeLevel.h"

#include <array>

namespace game {

namespace {
// The order must match the TypeLevel values, because the position is the value: "Lock" stands at
// index 6 and TypeLevel::Lock is 6. Swapping two names would make content files select the wrong
// kind.
constexpr std::array<std::string_view, kTypeLevelCount> kNames = {
    "Messenger",     "Memorize",  "ChooseName", "CleanPicture", "PullThePin",    "CleanMobile",
    "Lock",          "ChargeThePhone", "CutMobile", "BreakMobile", "MatchThem",  "DeleteSpam",
    "AppPlace",      "SuitCase",  "Maze",       "NailPainting", "MakeUp",        "FastTap",
    "FindAll",       "MatchTheEmoji", "ClickToStop", "CorrectDirection",
};
}  // namespace

std::string typeLevelName(TypeLevel kind) {
    int v = static_cast<int>(kind);
    if (v < 0 || v >= kTypeLevelCount) return "TypeLevel(" + std::to_string(v) + ")";
    return std::string(kNames[std::size_t(v)]);
}

// The match is exact and case-sensitive, so "lock" finds nothing.
std::optional<TypeLevel> typeLevelFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<TypeLevel>(i);
    return std::nullopt;
}

std::optional<TypeLevel> typeLevelFromValue(int value) {
    // Accepts 0 to 21; checking before the cast keeps values without a name out of the enum.
    if (value < 0 || value >= kTypeLevelCount) return std::nullopt;
    return static_cast<TypeLevel>(value);
}

std::string knownTypeLevelNames() {
    std::string out;
    for (auto n : kNames) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

}  // namespace game
