/*
 * Assembles a card from its content: a canvas holds the backdrop and the panel side by side, and
 * the texts and buttons are children of the panel, placed by offsets from its centre with y
 * upwards. A button just runs its onClick; taking the card down is left to whoever holds the
 * returned root.
 */
#include "app/standins/StandInCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UiBuild.h"

namespace app {

namespace build = game::ui::build;

namespace {

constexpr eng::Color kDim = eng::Color::rgb(0x1E1A33, 0.55f);
constexpr eng::Color kCard = eng::Color::rgb(0xFFFFFF);
constexpr eng::Color kInk = eng::Color::rgb(0x2D2A40);
constexpr eng::Color kMuted = eng::Color::rgb(0x8A86A0);
constexpr eng::Color kPrimary = eng::Color::rgb(0x6C5CE7);
constexpr eng::Color kSecondary = eng::Color::rgb(0xFF7A90);

void button(eng::GameObject& card, const CardButton& b, float x, float width) {
    build::pill(card, "Button", b.label, b.primary ? kPrimary : kSecondary, {width, 130}, {x, -230}, b.onClick);
}

}  // namespace

eng::GameObject& buildCard(eng::World& w, const std::string& name, const CardContent& c, int canvasOrder) {
    auto& root = w.createObject(name);
    root.addComponent<eng::Canvas>().sortingOrder = canvasOrder;
    build::stretched(root, "Backdrop").gameObject().addComponent<eng::Image>().setColor(kDim);

    auto& card = build::node(root, "Card", {900, 760}, {0, 0});
    build::panel(card, kCard, 60);
    auto& body = card.gameObject();
    build::emoji(body, c.emoji, 190, {0, 230});
    build::label(body, c.title, {760, 100}, {0, 70}, 66, kInk, true);
    build::label(body, c.text, {760, 130}, {0, -55}, 38, kMuted, false);
    // A lone button is 560 wide and centred. Two are 360 wide at -195 and 195, so they span -375
    // to -15 and 15 to 375, with 30 between them.
    if (c.second.label.empty()) {
        button(body, c.first, 0, 560);
    } else {
        button(body, c.first, -195, 360);
        button(body, c.second, 195, 360);
    }
    return root;
}

}  // namespace app
