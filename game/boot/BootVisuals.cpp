#include "game/boot/BootVisuals.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr eng::Color kBackdrop = eng::Color::rgb(0x5B4BD6);
constexpr eng::Color kInk = eng::Color::rgb(0xFFFFFF);
constexpr eng::Color kSoft = eng::Color::rgb(0xD9D3FF);

eng::RectTransform& element(eng::World& w, eng::GameObject& parent, const char* name, eng::Vec2 size,
                            eng::Vec2 centre) {
    auto& rt = w.createObject(name, &parent).addComponent<eng::RectTransform>();
    rt.place({0.5f, 0.5f}, size, centre);
    return rt;
}

eng::Text& label(eng::World& w, eng::GameObject& parent, const char* text, float y, float size, eng::Color c,
                 bool bold) {
    auto& t = element(w, parent, "Label", {1000, size * 1.6f}, {0, y}).gameObject().addComponent<eng::Text>();
    t.setText(text);
    t.fontSize = size;
    t.bold = bold;
    t.setColor(c);
    t.hAlign = eng::HAlign::Center;
    t.vAlign = eng::VAlign::Middle;
    return t;
}

eng::Canvas& fullScreenCanvas(eng::GameObject& o, int order) {
    auto& canvas = o.addComponent<eng::Canvas>();
    canvas.sortingOrder = order;
    return canvas;
}

}  // namespace

eng::GameObject& buildLoadingScreenView(eng::World& w, eng::GameObject& ui) {
    fullScreenCanvas(ui, kLoadingCanvasOrder);
    auto& back = w.createObject("Backdrop", &ui).addComponent<eng::RectTransform>();
    back.stretch();
    back.gameObject().addComponent<eng::Image>().setColor(kBackdrop);  // takes presses: nothing under it plays

    auto& phone = element(w, ui, "Picture", {320, 320}, {0, 260}).gameObject().addComponent<eng::Image>();
    phone.sprite = eng::Sprite::emoji("📱", 3.2f);
    phone.raycastTarget = false;
    label(w, ui, "Phone Tales", -20, 110, kInk, true);
    label(w, ui, "chats and tiny puzzles", -130, 44, kSoft, false);

    auto& spinner = element(w, ui, "Spinner", {120, 120}, {0, -420});
    auto& ring = spinner.gameObject().addComponent<eng::Image>();
    ring.sprite = eng::Sprite::ring(1.2f, 0.16f);
    ring.setColor(kSoft.withAlpha(0.45f));
    ring.raycastTarget = false;
    auto& dot = element(w, spinner.gameObject(), "Dot", {34, 34}, {0, 52}).gameObject().addComponent<eng::Image>();
    dot.sprite = eng::Sprite::circle(0.34f);
    dot.setColor(kInk);
    dot.raycastTarget = false;
    label(w, ui, "Loading...", -540, 40, kSoft, false);
    return spinner.gameObject();
}

eng::Image& buildFadeOverlayImage(eng::World& w, eng::GameObject& parent) {
    fullScreenCanvas(parent, kFadeCanvasOrder);
    auto& rt = w.createObject("Black", &parent).addComponent<eng::RectTransform>();
    rt.stretch();
    auto& img = rt.gameObject().addComponent<eng::Image>();
    img.setColor(eng::Color::black().withAlpha(0));
    img.raycastTarget = false;
    return img;
}

}  // namespace game
