// Integer addition that stops at the type's limits instead of overflowing: counters read
// from a player's file may already sit at a limit.
#pragma once

#include <limits>
#include <type_traits>

namespace eng {

template <class Int>
constexpr Int saturatingAdd(Int a, std::type_identity_t<Int> b) {
    static_assert(std::is_integral_v<Int> && std::is_signed_v<Int>);
    Int out{};
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

}  // namespace eng
