// Copies of pictures at the exact pixel size they are drawn at. SDL's software renderer
// blends unscaled copies on fast paths, but a scaled, blended copy goes through a
// temporary surface and a slow generic loop, several times the cost. The renderer asks for
// a copy at each size it draws; a copy is made once a size has been asked for on two
// frames in a row, so sizes that change every frame (a tween under way) do not make a
// texture each frame, or at once when the caller knows the size to be stable. The copies live within a pixel budget: the least recently used go
// first, never one drawn in the current frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace eng {

class SizedTextureCache {
public:
    struct Limits {
        // All copies together: 6 MB at 4 bytes, within a phone game's texture budget beside
        // the screen and the pictures; a busy screen of the game holds about 1 MB.
        std::size_t maxPixels = std::size_t(3) << 19;
        std::size_t maxEntries = 4096;                 // sizes tracked, with or without a copy
    };
    // One picture (by an id its owner gives it) at one size in pixels.
    struct Key {
        std::uint64_t source = 0;
        int width = 0, height = 0;
        bool operator==(const Key&) const = default;
    };
    enum class Lookup {
        Hit,      // the copy is there: draw it
        Make,     // the size is steady: make a copy and insert() it
        Pending,  // first sight of this size (or no room): draw scaled this time
    };

    SizedTextureCache() : limits_(Limits{}) {}
    explicit SizedTextureCache(Limits limits) : limits_(limits) {}

    // Asks for `key` in frame `frame`; on a hit `found` points at the copy. A `stable` size
    // is made on first sight.
    Lookup lookup(const Key& key, std::uint64_t frame, const Texture*& found, bool stable = false);
    // Stores the copy that lookup() asked for (an empty texture marks the size unmakeable
    // until it is evicted). Returns the stored texture.
    const Texture& insert(const Key& key, Texture texture, std::uint64_t frame);
    // Drops copies and pending sizes unused for more than `keepFrames` frames.
    void releaseUnused(std::uint64_t frame, std::uint64_t keepFrames);
    // Drops every copy of `source` (a picture its owner let go of).
    void dropSource(std::uint64_t source);
    void clear();

    std::size_t pixels() const { return pixels_; }
    std::size_t copies() const { return copies_; }

private:
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Texture texture;
        std::uint64_t lastUsed = 0;
        bool made = false;
    };
    bool makeRoom(std::size_t pixels, std::uint64_t frame);
    void erase(std::unordered_map<Key, Entry, KeyHash>::iterator it);

    Limits limits_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::size_t pixels_ = 0, copies_ = 0;
};

}  // namespace eng
