// The order in which world renderers (sprites, lines, particles) are drawn: sortingOrder
// ascending; at equal orders the transform's z descending (farther first, the camera
// looks towards +z); at equal z, creation order (older first).
#pragma once

#include <cstdint>

namespace eng {

struct DrawKey {
    int sortingOrder = 0;
    float z = 0;
    std::uint64_t creation = 0;  // stamp from nextCreationStamp()
};

constexpr bool drawsBefore(const DrawKey& a, const DrawKey& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.z != b.z) return a.z > b.z;
    return a.creation < b.creation;
}

// A process-wide, increasing stamp given to each renderer when it is constructed, so the
// last tie-break of drawsBefore is the order of creation.
std::uint64_t nextCreationStamp();

}  // namespace eng
