#include "game/minigames/correctdirection/IconTemplate.h"

#include "engine/platform/AssetFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {

std::optional<eng::Color> hexColor(const std::string& s) {
    if (s.size() != 7 || s[0] != '#') return std::nullopt;
    char* end = nullptr;
    unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
    if (*end != '\0') return std::nullopt;
    return eng::Color::rgb(unsigned(v));
}

}  // namespace

eng::GameObject& IconTemplate::Instantiate(eng::World& w, eng::Vec3 position, eng::GameObject* parent) const {
    auto& card = w.createObject(name, parent);
    card.setTag(tag);
    card.transform().setPosition(position);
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

void setCardOrder(eng::GameObject& card, int order) {
    std::vector<eng::SpriteRenderer*> renderers;
    card.getComponentsInChildren<eng::SpriteRenderer>(renderers, true);
    for (auto* r : renderers) r->sortingOrder = order;
}

std::optional<CorrectDirectionContent> CorrectDirectionContent::Parse(std::string_view text, const std::string& file,
                                                                      std::string& error) {
    auto fail = [&](const std::string& place, const std::string& what) {
        error = file + ": " + place + ": " + what;
        return std::optional<CorrectDirectionContent>{};
    };
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return fail("document", "not valid JSON");
    if (!doc.is_object()) return fail("document", "must be an object");
    CorrectDirectionContent out;
    for (auto [key, field] : {std::pair{"maxDistance", &out.maxDistance}, std::pair{"speedSwipe", &out.speedSwipe}}) {
        if (!doc.contains(key)) continue;
        if (!doc[key].is_number() || !(doc[key].get<float>() > 0)) return fail(key, "must be a number above 0");
        *field = doc[key].get<float>();
    }
    if (!doc.contains("icons") || !doc["icons"].is_array()) return fail("document", "missing \"icons\" (an array)");
    const auto& icons = doc["icons"];
    bool left = false, right = false;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        std::string at = "icons[" + std::to_string(i) + "]";
        const auto& v = icons[i];
        if (!v.is_object()) return fail(at, "must be an object");
        for (const char* key : {"name", "tag", "emoji", "color"})
            if (!v.contains(key) || !v[key].is_string() || v[key].get<std::string>().empty())
                return fail(at, std::string("missing \"") + key + "\" (a non-empty string)");
        IconTemplate t{v["name"].get<std::string>(), v["tag"].get<std::string>(), v["emoji"].get<std::string>()};
        if (t.tag != IconTemplate::kLeftTag && t.tag != IconTemplate::kRightTag)
            return fail(at + ".tag", "\"" + t.tag + "\" is neither \"LeftIcon\" nor \"RightIcon\"");
        auto c = hexColor(v["color"].get<std::string>());
        if (!c) return fail(at + ".color", "must be \"#RRGGBB\"");
        t.color = *c;
        (t.isLeft() ? left : right) = true;
        out.icons.push_back(std::move(t));
    }
    if (!left || !right) return fail("icons", std::string("needs a \"") + (left ? "RightIcon" : "LeftIcon") + "\" template");
    return out;
}

std::optional<CorrectDirectionContent> CorrectDirectionContent::Load(const std::string& path, std::string& error) {
    auto text = eng::readAssetFile(path, error);
    if (!text) return std::nullopt;
    return Parse(*text, path, error);
}

}  // namespace game
