/*
 * Keeps the table of scaled picture copies and decides when one is worth making. lookup() records
 * each request and answers with a copy, a request to make one, or a wait; after Make the caller
 * builds the texture and hands it to insert(). An entry without a texture only tracks when its
 * size was last asked for. The totals pixels_ and copies_ must match the stored textures, so
 * single entries are removed through erase().
 */
#include "engine/render/SizedTextureCache.h"

#include <functional>
#include <iterator>

namespace eng {

std::size_t SizedTextureCache::KeyHash::operator()(const Key& k) const {
    // The casts to 32 bits first keep a negative height from spreading its sign into the width
    // half.
    std::uint64_t size = (std::uint64_t(std::uint32_t(k.width)) << 32) | std::uint32_t(k.height);
    return std::hash<std::uint64_t>{}(k.source * 0x9E3779B97F4A7C15ull ^ size);
}

SizedTextureCache::Lookup SizedTextureCache::lookup(const Key& key, std::uint64_t frame, const Texture*& found,
                                                    bool stable) {
    found = nullptr;
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        // A full table records nothing, so a new size stays pending until entries are released.
        if (entries_.size() >= limits_.maxEntries) return Lookup::Pending;
        entries_.emplace(key, Entry{{}, frame, false});
        std::size_t px = std::size_t(key.width) * std::size_t(key.height);
        return stable && makeRoom(px, frame) ? Lookup::Make : Lookup::Pending;
    }
    Entry& e = it->second;
    std::uint64_t previous = e.lastUsed;
    e.lastUsed = frame;
    if (e.made) {
        found = e.texture ? &e.texture : nullptr;
        return found ? Lookup::Hit : Lookup::Pending;
    }
    // A size asked for in frames 7 and 8 may be made in 8; one asked for in 7 and 9 waits until
    // 10.
    if (previous + 1 != frame) return Lookup::Pending;  // not asked for in the previous frame
    std::size_t px = std::size_t(key.width) * std::size_t(key.height);
    return makeRoom(px, frame) ? Lookup::Make : Lookup::Pending;
}

const Texture& SizedTextureCache::insert(const Key& key, Texture texture, std::uint64_t frame) {
    Entry& e = entries_[key];
    // A replaced copy leaves the totals before its texture is overwritten.
    if (e.made && e.texture) {
        pixels_ -= std::size_t(e.texture.width()) * std::size_t(e.texture.height());
        --copies_;
    }
    e.texture = std::move(texture);
    e.lastUsed = frame;
    e.made = true;
    if (e.texture) {
        pixels_ += std::size_t(e.texture.width()) * std::size_t(e.texture.height());
        ++copies_;
    }
    return e.texture;
}

// Evicts least recently used copies not drawn in `frame` until `pixels` more fit.
bool SizedTextureCache::makeRoom(std::size_t pixels, std::uint64_t frame) {
    // Refusing an oversized request here spares the existing copies from a pointless eviction.
    if (pixels > limits_.maxPixels) return false;
    while (pixels_ + pixels > limits_.maxPixels) {
        auto oldest = entries_.end();
        // Pending entries hold no pixels, so evicting them would not help.
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.texture && it->second.lastUsed < frame &&
                (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == entries_.end()) return false;
        erase(oldest);
    }
    return true;
}

void SizedTextureCache::erase(std::unordered_map<Key, Entry, KeyHash>::iterator it) {
    if (it->second.texture) {
        pixels_ -= std::size_t(it->second.texture.width()) * std::size_t(it->second.texture.height());
        --copies_;
    }
    entries_.erase(it);
}

void SizedTextureCache::releaseUnused(std::uint64_t frame, std::uint64_t keepFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Erasing invalidates the current iterator, so the next one is taken first.
        auto next = std::next(it);
        // The subtraction is unsigned: `frame` must not be behind an entry's lastUsed, or the age
        // wraps to a huge number.
        if (frame - it->second.lastUsed > keepFrames) erase(it);
        it = next;
    }
}

void SizedTextureCache::dropSource(std::uint64_t source) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        if (it->first.source == source) erase(it);
        it = next;
    }
}

void SizedTextureCache::clear() {
    entries_.clear();
    pixels_ = copies_ = 0;
}

}  // namespace eng
