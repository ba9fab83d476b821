// Draws what the service stand-ins have on screen, above the game and its UI: banners and
// medium rectangles, then a full-screen advertisement ("Test ad", its countdown, its close
// button) or a consent form, then the platform's toast. It only reads state (SdkOverlay,
// the platform's Toast); the one thing it passes back is the view size, so the overlay's
// rectangles match what is drawn. Registers itself with the RenderSystem for its lifetime.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/ScreenLayer.h"
#include "engine/render/text/TextLayout.h"
#include "engine/core/Fwd.h"
#include "engine/render/Fwd.h"

namespace eng::sdk {

class SdkServices;

class SdkOverlayLayer final : public ScreenLayer {
public:
    static constexpr int kOrder = 10000;  // above every game layer

    SdkOverlayLayer(RenderSystem& render, SdkServices& services, World& world);
    ~SdkOverlayLayer() override;
    SdkOverlayLayer(const SdkOverlayLayer&) = delete;
    SdkOverlayLayer& operator=(const SdkOverlayLayer&) = delete;

    void draw(Renderer2D& r) override;
    int layerOrder() const override { return kOrder; }

private:
    void drawViews(Renderer2D& r);
    void drawFullScreen(Renderer2D& r);
    void drawForm(Renderer2D& r);
    void drawToast(Renderer2D& r);
    // Centred text inside `box` (view pixels); layouts are kept while their text is.
    void text(Renderer2D& r, const std::string& s, float size, Rect box, Color color, bool bold = false);

    RenderSystem& render_;
    SdkServices& services_;
    World& world_;
    std::unordered_map<std::string, TextLayout> layouts_;
};

}  // namespace eng::sdk
