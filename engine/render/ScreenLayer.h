// Something drawn in view pixels on top of the world (the UI canvas, an advertisement
// overlay). Layers register with the RenderSystem, which draws them after the world in
// ascending layerOrder (equal orders in the order they were added).
#pragma once

namespace eng {

class Renderer2D;

class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;
    virtual void draw(Renderer2D& renderer) = 0;
    virtual int layerOrder() const { return 0; }
};

}  // namespace eng
