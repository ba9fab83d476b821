// The canvases that are enabled in a world, in drawing order (sorting order, then the
// order they were enabled in). Kept as a data asset of the world so that the pointer event
// system and the render layer find them without walking the scenes each frame.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/AssetRegistry.h"
#include "engine/core/World.h"

namespace eng {

class Canvas;

class CanvasRegistry : public DataAsset {
public:
    static CanvasRegistry& of(World& world) { return world.assets().get<CanvasRegistry>("ui.canvases"); }

    void add(Canvas& c) {
        if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end()) canvases_.push_back(&c);
    }
    void remove(Canvas& c) { canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &c), canvases_.end()); }
    // Bottom first; sorted on demand because sorting orders may change at any time.
    const std::vector<Canvas*>& inDrawOrder();

private:
    std::vector<Canvas*> canvases_;  // canvases remove themselves when disabled
};

}  // namespace eng
