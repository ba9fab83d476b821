/*
 * Converts reminder kinds to names and back through one shared table, so a new kind needs an entry
 * there to work in both directions.
 */
#include "game/notifications/NotiType.h"

#include <array>
#include <utility>

namespace game {

namespace {
constexpr std::array<std::pair<NotiType, std::string_view>, 4> kNames = {{
    {NotiType::NONE, "NONE"},
    {NotiType::Monday_Thursday, "Monday_Thursday"},
    {NotiType::Friday, "Friday"},
    {NotiType::Weekend, "Weekend"},
}};
}  // namespace

std::string_view toString(NotiType t) {
    for (auto& [type, name] : kNames)
        if (type == t) return name;
    return "?";
}

// The match is exact, including case: "friday" gives nothing.
std::optional<NotiType> notiTypeFromName(std::string_view name) {
    for (auto& [type, n] : kNames)
        if (n == name) return type;
    return std::nullopt;
}

}  // namespace game
