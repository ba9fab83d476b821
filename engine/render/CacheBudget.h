// Keeping a cache of pictures within a budget in bytes: the least recently used entries go
// first, and never one used in the current frame, so what is on screen stays (a frame may
// hold more than the budget while it draws it) and a steady frame creates no texture.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/render/Texture.h"

namespace eng {

// Bytes a texture holds: every picture of the renderer is 32-bit ARGB.
inline std::size_t textureBytes(const Texture& t) {
    return t ? std::size_t(t.width()) * std::size_t(t.height()) * 4 : 0;
}

// How recently an entry was used and what it holds.
struct CacheUse {
    std::uint64_t lastUsed = 0;  // renderer frame
    std::size_t bytes = 0;
};

// Erases entries of `cache` (a map or a vector), least recently used first, until what is
// left fits in `budget`; entries used in `frame` stay. `useOf(entry)` gives an entry's
// CacheUse, `onDrop(entry)` runs just before it is erased. Returns the bytes left. Each
// eviction walks the cache once: caches are small, and trimmed only after a frame that
// created textures.
template <class Cache, class UseOf, class OnDrop>
std::size_t trimToBudget(Cache& cache, std::size_t budget, std::uint64_t frame, UseOf useOf, OnDrop onDrop) {
    std::size_t total = 0;
    for (const auto& entry : cache) total += useOf(entry).bytes;
    while (total > budget) {
        auto oldest = cache.end();
        std::uint64_t oldestUse = frame;
        for (auto it = cache.begin(); it != cache.end(); ++it) {
            CacheUse use = useOf(*it);
            if (use.lastUsed < oldestUse && use.bytes > 0) oldest = it, oldestUse = use.lastUsed;
        }
        if (oldest == cache.end()) break;  // all of it is drawn in this frame
        total -= useOf(*oldest).bytes;
        onDrop(*oldest);
        cache.erase(oldest);
    }
    return total;
}

}  // namespace eng
