#include "engine/render/DrawOrder.h"

#include <atomic>

namespace eng {

std::uint64_t nextCreationStamp() {
    static std::atomic<std::uint64_t> next{1};  // the one stamp source; see DrawOrder.h
    return next++;
}

}  // namespace eng
