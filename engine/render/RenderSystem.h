// Draws the world each frame, in the render phase: clears the view, draws the 3D boxes
// through the main Camera3D (far faces first), then every active sprite renderer, line
// renderer and particle burst through the main Camera in draw order (DrawOrder.h), with
// sprite masks applied, then the screen layers in order, and presents. It keeps the
// cameras' viewport sizes equal to the display's view.
//
// Masked sprites are composited through kept layers (Renderer2D::beginLayerContent...):
// a frame whose masked pictures and masks are as they were copies last frame's result, and
// masks added after the ones already there (marks left by a finger) are stamped and
// composited in their own area only, so thousands of marks cost little more than none.
//
//   world.addSystem<RenderSystem>(display);
// It draws the world that is ticking (World::current()).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/render/Display.h"
#include "engine/render/ScreenLayer.h"

namespace eng {

class World;

class RenderSystem : public WorldSystem {
public:
    explicit RenderSystem(Display& display);
    ~RenderSystem() override;

    // Layers are not owned; a layer removes itself before it is destroyed.
    void addLayer(ScreenLayer& layer);
    void removeLayer(ScreenLayer& layer);

    // Draws one frame of `world` now without presenting (render() = drawFrame + present).
    void drawFrame(const World& world);
    void render() override;

    // Off: frames are not drawn (a headless run that needs no picture of them).
    bool drawing = true;

    Display& display() { return display_; }
    std::uint64_t framesDrawn() const { return frames_; }

private:
    struct Impl;
    Display& display_;
    std::vector<ScreenLayer*> layers_;
    std::uint64_t frames_ = 0;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
