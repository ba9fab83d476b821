// The kinds of level, with the stored values designers and the save record use, and a
// name table for content files and messages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class TypeLevel : std::int32_t {
    Messenger = 0,
    Memorize = 1,
    ChooseName = 2,
    CleanPicture = 3,
    PullThePin = 4,
    CleanMobile = 5,
    Lock = 6,
    ChargeThePhone = 7,
    CutMobile = 8,
    BreakMobile = 9,
    MatchThem = 10,
    DeleteSpam = 11,
    AppPlace = 12,
    SuitCase = 13,
    Maze = 14,
    NailPainting = 15,
    MakeUp = 16,
    FastTap = 17,
    FindAll = 18,
    MatchTheEmoji = 19,
    ClickToStop = 20,
    CorrectDirection = 21,
};

inline constexpr int kTypeLevelCount = 22;

// The enumerator's name ("Lock"); "TypeLevel(N)" for a value outside the table.
std::string typeLevelName(TypeLevel kind);
std::optional<TypeLevel> typeLevelFromName(std::string_view name);
std::optional<TypeLevel> typeLevelFromValue(int value);
// "Messenger, Memorize, ..." in value order, for error messages.
std::string knownTypeLevelNames();

}  // namespace game
