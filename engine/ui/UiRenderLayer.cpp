/*
 * Walks the world's canvases in draw order and turns their graphics into Renderer2D calls. For
 * each canvas a short-lived RendererPainter captures the scale and offset, and drawCanvas then
 * feeds it the enabled graphics of each object while tracking a single pushed clip. Since the
 * painter copies those two values, the view size must be set on the canvas first. The layer adds
 * itself to the RenderSystem on construction and leaves it in shutdown.
 */
#include "engine/ui/UiRenderLayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiPainter.h"

namespace eng {

namespace {

// Canvas-unit drawing carried to view pixels with the canvas' scale and offset.
class RendererPainter : public UiPainter {
public:
    RendererPainter(Renderer2D& r, const Canvas& c) : r_(&r), scale_(c.scaleFactor()), offset_(c.viewOffset()) {}

    float pixelsPerUnit() const override { return scale_; }

    void fillRect(const UiQuad& q, Color color, float radius) override {
        if (q.rotation == 0) {
            Rect px = snapped(toScreen(q));
            // Whole pixels keep the corner pieces and the middle flush, with no seams.
            if (radius > 0) r_->fillRoundedRect(px, std::floor(radius * scale_), color);
            else r_->fillRect(px, color);
            return;
        }
        // A turned rectangle cannot be passed as an upright Rect, so a one-unit sprite, built
        // once, is stretched to the quad's size instead.
        static const Sprite square = Sprite::rect({1, 1});
        r_->drawSprite(square, quadDraw(q, color));
    }
    void drawSprite(const Sprite& sprite, const UiQuad& q, Color color) override {
        r_->drawSprite(sprite, quadDraw(q, color));
    }
    void drawText(const TextLayout& layout, Vec2 topLeft, Color color) override {
        r_->drawText(layout, point(topLeft), color);
    }
    void pushClip(const Rect& c) override {
        Vec2 a = point({c.x, c.y});
        r_->pushClip({a.x, a.y, c.w * scale_, c.h * scale_});
    }
    void popClip() override { r_->popClip(); }

private:
    Vec2 point(Vec2 p) const { return p * scale_ + offset_; }
    // Rounds the edges rather than the size, so rectangles that share an edge still meet. With x
    // 10.4 and width 5.2 the edges 10.4 and 15.6 become 10 and 16, giving width 6.
    static Rect snapped(Rect r) {
        float x0 = std::round(r.x), y0 = std::round(r.y);
        return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
    }
    Rect toScreen(const UiQuad& q) const {
        Vec2 a = point(q.center - q.size * 0.5f);
        return {a.x, a.y, q.size.x * scale_, q.size.y * scale_};
    }
    QuadDraw quadDraw(const UiQuad& q, Color color) const {
        QuadDraw d;
        d.position = point(q.center);
        d.size = q.size * scale_;
        d.rotation = q.rotation;
        d.color = color;
        return d;
    }
    Renderer2D* r_;
    float scale_;
    Vec2 offset_;
};

}  // namespace

UiRenderLayer::UiRenderLayer(World& world, RenderSystem& renderSystem)
    : world_(&world), render_(&renderSystem) {
    render_->addLayer(*this);
}

UiRenderLayer::~UiRenderLayer() { shutdown(); }

void UiRenderLayer::shutdown() {
    // The destructor calls this again after an explicit shutdown; the null pointer makes the
    // second call do nothing.
    if (!render_) return;
    render_->removeLayer(*this);
    render_ = nullptr;
}

void UiRenderLayer::draw(Renderer2D& renderer) {
    for (Canvas* c : CanvasRegistry::of(*world_).inDrawOrder()) {
        if (!c->worldCamera) c->setViewSize(renderer.viewSize());
        RendererPainter painter(renderer, *c);
        drawCanvas(*c, painter);
    }
}

void UiRenderLayer::drawCanvas(Canvas& canvas, UiPainter& painter) {
    bool open = false;  // a clip of ours is pushed
    Rect current{};
    canvas.forEachInDrawOrder([&](GameObject& o, const Rect& clip, bool clipped) {
        // Touches the clip only when it changes between objects: clips A, A, B, none give push A,
        // pop, push B, pop.
        if (clipped != open || (clipped && !(clip == current))) {
            if (open) painter.popClip();
            if (clipped) painter.pushClip(clip);
            open = clipped;
            current = clip;
        }
        if (clipped && (clip.w <= 0 || clip.h <= 0)) return;  // wholly hidden
        for (std::size_t i = 0; i < o.componentCount(); ++i) {
            auto* g = dynamic_cast<Graphic*>(&o.componentAt(i));
            if (g && g->isActiveAndEnabled()) g->draw(painter);
        }
    });
    // The last object may have left a clip pushed, and every push needs its pop before the next
    // canvas draws.
    if (open) painter.popClip();
}

}  // namespace eng
