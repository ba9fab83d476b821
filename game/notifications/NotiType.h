// The kinds of reminder, by the days they are sent on.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class NotiType : std::int32_t {
    NONE = 0,
    Monday_Thursday = 1,
    Friday = 2,
    Weekend = 3,
};

std::string_view toString(NotiType t);
std::optional<NotiType> notiTypeFromName(std::string_view name);

}  // namespace game
