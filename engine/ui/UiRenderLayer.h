// Draws every enabled canvas of a world on top of the scene: a world system that is also
// a screen layer of the RenderSystem. Canvases draw in sorting order; inside a canvas,
// graphics draw in tree order (later siblings on top), clipped by their RectMask2D
// ancestors. Overlay canvases take the renderer's view size each frame.
//
//   world.addSystem<UiRenderLayer>(world, renderSystem);
#pragma once

#include "engine/core/WorldSystem.h"
#include "engine/render/ScreenLayer.h"

namespace eng {

class Canvas;
class RenderSystem;
class Renderer2D;
class UiPainter;
class World;

class UiRenderLayer : public WorldSystem, public ScreenLayer {
public:
    static constexpr int kLayerOrder = 100;  // above world-space layers, below overlays

    UiRenderLayer(World& world, RenderSystem& renderSystem);
    ~UiRenderLayer() override;

    void draw(Renderer2D& renderer) override;
    int layerOrder() const override { return kLayerOrder; }
    void shutdown() override;

    // Draws one canvas through any painter (the screen layer's, or a test's).
    static void drawCanvas(Canvas& canvas, UiPainter& painter);

private:
    World* world_;
    RenderSystem* render_;
};

}  // namespace eng
