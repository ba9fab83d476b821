/*
 * Reads card templates and swipe settings from JSON and turns a template into a card object. Parse
 * takes text and Load a path, but both hand the work to readDirectionContent, so the same rules
 * hold for either. The content must offer at least one template for each side.
 */
#include "game/minigames/correctdirection/IconTemplate.h"

#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/data/ContentFile.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {

std::optional<eng::Color> hexColor(const std::string& s) {
    // "#FF8000" has the required seven characters and parses from its second one to 0xFF8000. The
    // cast to unsigned char below matters because isxdigit is undefined for negative values, which
    // a plain char can hold.
    if (s.size() != 7 || s[0] != '#') return std::nullopt;
    // strtoul alone would take a sign or spaces.
    for (std::size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
    return eng::Color::rgb(unsigned(std::strtoul(s.c_str() + 1, nullptr, 16)));
}

}  // namespace

eng::GameObject& IconTemplate::Instantiate(eng::World& w, eng::Vec3 position, eng::GameObject* parent) const {
    auto& card = w.createObject(name, parent);
    card.setTag(tag);
    card.transform().setPosition(position);
    // The panel, band and face are sized in unscaled card units, and this scale on their common
    // parent brings them all to the final size. Offsets such as the band's -3.6 are therefore not
    // world distances.
    card.transform().setLocalScale({kScale, kScale, kScale});
    auto& panel = card.addComponent<eng::SpriteRenderer>(eng::Sprite::roundedRect(kCardSize, 1.2f));
    panel.color = color;
    card.addComponent<eng::CircleCollider2D>().setRadius(kRadius);
    auto& band = w.createObject("Band", &card);
    band.transform().setLocalPosition({0, -3.6f, 0});
    band.addComponent<eng::SpriteRenderer>(eng::Sprite::roundedRect({6.4f, 1.2f}, 0.6f)).color =
        eng::Color::white().withAlpha(0.7f);
    auto& face = w.createObject("Emoji", &card);
    face.transform().setLocalPosition({0, 0.7f, 0});
    face.addComponent<eng::SpriteRenderer>(eng::Sprite::emoji(emoji, 5.6f));
    return card;
}

// Gives all the renderers it finds one and the same order, so a card moves in front of or behind
// other cards as a whole. Any difference in order within the card is lost.
void setCardOrder(eng::GameObject& card, int order) {
    std::vector<eng::SpriteRenderer*> renderers;
    card.getComponentsInChildren<eng::SpriteRenderer>(renderers, true);
    for (auto* r : renderers) r->sortingOrder = order;
}

namespace {

void readDirectionContent(eng::FieldReader& r, CorrectDirectionContent& out) {
    r.onlyKeys({"maxDistance", "speedSwipe", "icons"});
    for (auto [key, field] : {std::pair{"maxDistance", &out.maxDistance}, std::pair{"speedSwipe", &out.speedSwipe}}) {
        r.number(key, *field, 0, 1000);
        // Rules out 0. Written as !(x > 0), the test would reject NaN too.
        if (r.ok() && !(*field > 0)) r.fail(key, "must be a number above 0");
    }
    bool left = false, right = false;
    if (r.need("icons", "list of icons"))
        for (eng::FieldReader v : r.objects("icons")) {
            v.onlyKeys({"name", "tag", "emoji", "color"});
            IconTemplate t;
            std::string color;
            for (auto [key, field] : {std::pair{"name", &t.name}, std::pair{"tag", &t.tag},
                                      std::pair{"emoji", &t.emoji}, std::pair{"color", &color}})
                if (v.need(key, "non-empty text")) v.text(key, *field, false);
            // Stops at the first bad icon; the tests below need complete text fields.
            if (!v.ok()) break;
            if (t.tag != IconTemplate::kLeftTag && t.tag != IconTemplate::kRightTag)
                v.fail("tag", eng::jsonExcerpt(t.tag) + " is neither \"LeftIcon\" nor \"RightIcon\"");
            auto c = hexColor(color);
            if (!c) v.fail("color", "must be \"#RRGGBB\"");
            // `c` is empty after a bad colour, so this exit has to come before it is dereferenced.
            // It also keeps a template with a wrong tag out of the list.
            if (!v.ok()) break;
            t.color = *c;
            (t.isLeft() ? left : right) = true;
            out.icons.push_back(std::move(t));
        }
    // Names the side that is missing: with only left templates the message asks for "RightIcon".
    // An empty list has neither, and the message then asks for "LeftIcon".
    if (r.ok() && (!left || !right))
        r.fail("icons", std::string("needs a \"") + (left ? "RightIcon" : "LeftIcon") + "\" template");
}

}  // namespace

std::optional<CorrectDirectionContent> CorrectDirectionContent::Parse(std::string_view text, const std::string& file,
                                                                      std::string& error) {
    return eng::parseContent<CorrectDirectionContent>(text, file, error, readDirectionContent);
}

std::optional<CorrectDirectionContent> CorrectDirectionContent::Load(const std::string& path, std::string& error) {
    return eng::loadContent<CorrectDirectionContent>(path, error, readDirectionContent);
}

}  // namespace game
