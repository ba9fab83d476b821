/*
 * Draws the overlay's state in a fixed order, later items covering earlier ones: ad views,
 * full-screen advertisement, form, toast. The rectangles that react to presses come from
 * SdkOverlay, so what is seen and what can be pressed agree. Labels go through text(), which keeps
 * finished layouts in layouts_ from frame to frame. The RenderSystem must outlive the layer, whose
 * destructor still uses it.
 */
#include "engine/sdk/SdkOverlayLayer.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/sdk/SdkServices.h"

namespace eng::sdk {

namespace {
constexpr Color kScrim = Color::rgb(0x000000, 0.92f);
constexpr Color kPanel = Color::rgb(0xFAFAFA);
constexpr Color kAccent = Color::rgb(0x1A73E8);
constexpr Color kBadge = Color::rgb(0xF9AB00);
constexpr std::size_t kMaxLayouts = 64;  // countdown digits and a few labels
}  // namespace

SdkOverlayLayer::SdkOverlayLayer(RenderSystem& render, SdkServices& services, World& world)
    : render_(render), services_(services), world_(world) {
    render_.addLayer(*this);
}

SdkOverlayLayer::~SdkOverlayLayer() { render_.removeLayer(*this); }

void SdkOverlayLayer::draw(Renderer2D& r) {
    // Must come before the drawing: it lays the overlay's rectangles out for the current view, and
    // density() follows from it.
    services_.overlay().setViewSize(r.viewSize());
    drawViews(r);
    drawFullScreen(r);
    drawForm(r);
    drawToast(r);
}

void SdkOverlayLayer::text(Renderer2D& r, const std::string& s, float size, Rect box, Color color, bool bold) {
    // Size, weight, width and text make the key: "120b1080|Test ad" is the bold 40 dp title on a
    // view 1080 wide.
    std::string key = std::to_string(int(size)) + (bold ? "b" : "r") + std::to_string(int(box.w)) + "|" + s;
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        // The countdown adds an entry for each second it shows, so the map is emptied once it
        // holds 64; a text still on screen is laid out again at its next draw.
        if (layouts_.size() >= kMaxLayouts) layouts_.clear();
        TextStyle style;
        style.size = size;
        style.face = bold ? FontFace::Bold : FontFace::Regular;
        style.hAlign = HAlign::Center;
        style.vAlign = VAlign::Middle;
        style.richText = false;
        it = layouts_.emplace(std::move(key), layoutText(style, s, box.w, box.h)).first;
    }
    // Text is placed by its top left corner; y points up, so that is box.y + box.h.
    r.drawText(it->second, {box.x, box.y + box.h}, color);
}

void SdkOverlayLayer::drawViews(Renderer2D& r) {
    float d = services_.overlay().density();
    for (const AdViewBox& v : services_.overlay().views()) {
        if (!v.onScreen()) continue;
        r.fillRect(v.rect, v.background);
        r.fillRect({v.rect.x, v.rect.y + v.rect.h - 2 * d, v.rect.w, 2 * d}, kBadge);
        std::string label = v.label + (v.format == AdFormat::MRec ? "  300 x 250" : "  banner");
        text(r, label, 14 * d, v.rect, Color::white());
    }
}

void SdkOverlayLayer::drawFullScreen(Renderer2D& r) {
    const auto& full = services_.overlay().fullScreen();
    if (!full) return;
    Vec2 view = r.viewSize();
    float d = services_.overlay().density();
    r.fillRect({0, 0, view.x, view.y}, kScrim);
    Rect middle{0, view.y * 0.45f, view.x, 60 * d};
    text(r, full->label, 40 * d, middle, kBadge, true);
    std::string kind = full->format == AdFormat::Rewarded ? "Rewarded" : full->format == AdFormat::AppOpen ? "App open" : "Interstitial";
    text(r, kind + " - " + full->network, 16 * d, {0, middle.y - 40 * d, view.x, 30 * d}, Color::white());
    std::string status;
    // Rounded up, so 4.2 shows as "5 s", and "0 s" does not appear because watchedToEnd is set by
    // then.
    if (!full->watchedToEnd) status = std::to_string(int(std::ceil(full->secondsLeft))) + " s";
    else status = full->format == AdFormat::Rewarded ? "Reward granted" : "Ad finished";
    text(r, status, 22 * d, {0, middle.y - 100 * d, view.x, 40 * d}, Color::white(), true);

    Rect c = full->closeButton;
    r.fillCircle(c.center(), c.w * 0.5f, Color::rgb(0x3C4043));
    text(r, "X", c.h * 0.55f, c, Color::white(), true);
}

void SdkOverlayLayer::drawForm(Renderer2D& r) {
    const auto& form = services_.overlay().form();
    if (!form) return;
    Vec2 view = r.viewSize();
    float d = services_.overlay().density();
    r.fillRect({0, 0, view.x, view.y}, Color::rgb(0x000000, 0.6f));
    // Covers 12% to 88% of the view height, enclosing the buttons, which start at 20%, and the
    // body text, from 45% to 65%.
    Rect panel{12 * d, view.y * 0.12f, view.x - 24 * d, view.y * 0.76f};
    r.fillRoundedRect(panel, 12 * d, kPanel);
    text(r, form->title, 24 * d, {panel.x, panel.y + panel.h - 80 * d, panel.w, 60 * d}, Color::rgb(0x202124), true);
    text(r, form->body, 16 * d, {panel.x + 16 * d, view.y * 0.45f, panel.w - 32 * d, view.y * 0.2f},
         Color::rgb(0x3C4043));
    for (std::size_t i = 0; i < form->buttons.size(); ++i) {
        const auto& b = form->buttons[i];
        // Only the first button, the lowest on screen, gets the accent colour.
        Color fill = i == 0 ? kAccent : Color::rgb(0xE8EAED);
        r.fillRoundedRect(b.rect, 8 * d, fill);
        text(r, b.label, 16 * d, b.rect, i == 0 ? Color::white() : Color::rgb(0x202124), true);
    }
}

void SdkOverlayLayer::drawToast(Renderer2D& r) {
    const Toast& toast = world_.platform().toast();
    // Real time, so the toast still runs out while an advertisement keeps the game clock paused.
    double now = world_.clock().realtimeSinceStartup();
    if (!toast.visible(now)) return;
    Vec2 view = r.viewSize();
    float d = services_.overlay().density();
    Rect box{view.x * 0.1f, 28 * d, view.x * 0.8f, 44 * d};
    r.fillRoundedRect(box, 22 * d, Color::rgb(0x323232, 0.95f));
    text(r, toast.text(), 15 * d, box, Color::white());
}

}  // namespace eng::sdk
