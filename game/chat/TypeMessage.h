// The outcome a contact's line carries: the conversation goes on, is won or is lost.
#pragma once

#include <cstdint>

namespace game {

enum class TypeMessage : std::int32_t { None = 0, Win = 1, Lose = 2 };

}  // namespace game
