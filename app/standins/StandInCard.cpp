#include "app/standins/StandInCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

constexpr eng::Color kDim = eng::Color::rgb(0x1E1A33, 0.55f);
constexpr eng::Color kCard = eng::Color::rgb(0xFFFFFF);
constexpr eng::Color kInk = eng::Color::rgb(0x2D2A40);
constexpr eng::Color kMuted = eng::Color::rgb(0x8A86A0);
constexpr eng::Color kPrimary = eng::Color::rgb(0x6C5CE7);
constexpr eng::Color kSecondary = eng::Color::rgb(0xFF7A90);

eng::RectTransform& at(eng::World& w, eng::GameObject& parent, const char* name, eng::Vec2 size, eng::Vec2 centre) {
    auto& rt = w.createObject(name, &parent).addComponent<eng::RectTransform>();
    rt.place({0.5f, 0.5f}, size, centre);
    return rt;
}

void text(eng::World& w, eng::GameObject& parent, const std::string& s, float y, float size, eng::Color c,
          bool bold, float height) {
    auto& t = at(w, parent, "Text", {760, height}, {0, y}).gameObject().addComponent<eng::Text>();
    t.setText(s);
    t.fontSize = size;
    t.bold = bold;
    t.setColor(c);
    t.hAlign = eng::HAlign::Center;
    t.vAlign = eng::VAlign::Middle;
}

void button(eng::World& w, eng::GameObject& parent, const CardButton& b, float x, float width) {
    auto& rt = at(w, parent, "Button", {width, 130}, {x, -230});
    auto& img = rt.gameObject().addComponent<eng::Image>();
    img.setColor(b.primary ? kPrimary : kSecondary);
    img.cornerRadius = 65;
    auto& btn = rt.gameObject().addComponent<eng::Button>();
    btn.addListener(b.onClick);
    text(w, rt.gameObject(), b.label, 0, 50, eng::Color::white(), true, 120);
}

}  // namespace

eng::GameObject& buildCard(eng::World& w, const std::string& name, const CardContent& c, int canvasOrder) {
    auto& root = w.createObject(name);
    root.addComponent<eng::Canvas>().sortingOrder = canvasOrder;
    auto& dim = w.createObject("Backdrop", &root).addComponent<eng::RectTransform>();
    dim.stretch();
    dim.gameObject().addComponent<eng::Image>().setColor(kDim);

    auto& card = at(w, root, "Card", {900, 760}, {0, 0});
    auto& img = card.gameObject().addComponent<eng::Image>();
    img.setColor(kCard);
    img.cornerRadius = 60;
    auto& pic = at(w, card.gameObject(), "Emoji", {190, 190}, {0, 230}).gameObject().addComponent<eng::Image>();
    pic.sprite = eng::Sprite::emoji(c.emoji, 1.9f);
    pic.raycastTarget = false;
    text(w, card.gameObject(), c.title, 70, 66, kInk, true, 100);
    text(w, card.gameObject(), c.text, -55, 38, kMuted, false, 130);
    if (c.second.label.empty()) {
        button(w, card.gameObject(), c.first, 0, 560);
    } else {
        button(w, card.gameObject(), c.first, -195, 360);
        button(w, card.gameObject(), c.second, 195, 360);
    }
    return root;
}

}  // namespace app
