// Layer masks for 2D physics queries and collision rules: bit n stands for object layer n
// (0-31).
#pragma once

#include <cstdint>

namespace eng {

using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr int kLayerCount = 32;

constexpr LayerMask layerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : LayerMask{0};
}

}  // namespace eng
