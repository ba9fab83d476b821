/*
 * Builds UI objects by nesting small steps: a placed child object comes first, then texts,
 * pictures and pills add their components to it, while a panel decorates a rectangle that already
 * exists. Each function returns a reference to the component it added, so the caller can adjust it
 * further.
 */
#include "game/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::ui::build {

eng::RectTransform& node(eng::GameObject& parent, const std::string& name, eng::Vec2 size, eng::Vec2 pos,
                         eng::Vec2 anchor) {
    auto& rt = parent.world().createObject(name, &parent).addComponent<eng::RectTransform>();
    rt.place(anchor, size, pos);
    return rt;
}

eng::RectTransform& stretched(eng::GameObject& parent, const std::string& name) {
    auto& rt = parent.world().createObject(name, &parent).addComponent<eng::RectTransform>();
    rt.stretch();
    return rt;
}

eng::Image& panel(eng::RectTransform& rt, eng::Color color, float radius) {
    auto& img = rt.gameObject().addComponent<eng::Image>();
    img.setColor(color);
    img.cornerRadius = radius;
    return img;
}

eng::Text& label(eng::GameObject& parent, const std::string& text, eng::Vec2 size, eng::Vec2 pos, float fontSize,
                 eng::Color color, bool bold) {
    auto& t = node(parent, "Text", size, pos).gameObject().addComponent<eng::Text>();
    t.setText(text);
    t.fontSize = fontSize;
    t.bold = bold;
    t.setColor(color);
    t.hAlign = eng::HAlign::Center;
    t.vAlign = eng::VAlign::Middle;
    return t;
}

eng::Image& emoji(eng::GameObject& parent, const std::string& utf8, float size, eng::Vec2 pos) {
    auto& img = node(parent, "Emoji", {size, size}, pos).gameObject().addComponent<eng::Image>();
    // The second argument is the size over 100, so an emoji of size 50 passes 0.5.
    img.sprite = eng::Sprite::emoji(utf8, size / 100);
    img.preserveAspect = true;
    // Left out of hit tests, so an emoji placed on a button does not catch its taps.
    img.raycastTarget = false;
    return img;
}

eng::Button& pill(eng::GameObject& parent, const std::string& name, const std::string& text, eng::Color color,
                  eng::Vec2 size, eng::Vec2 pos, std::function<void()> onClick) {
    auto& rt = node(parent, name, size, pos);
    // Half the height as radius turns the ends into semicircles: a 300 x 80 pill gets 40.
    panel(rt, color, size.y / 2);
    auto& b = rt.gameObject().addComponent<eng::Button>();
    b.addListener(std::move(onClick));
    // The centred label leaves 20 free at each side, and its font is 0.4 of the height: 32 for a
    // pill 80 high.
    label(rt.gameObject(), text, {size.x - 40, size.y}, {0, 0}, size.y * 0.4f, eng::Color::white(), true);
    return b;
}

}  // namespace game::ui::build
