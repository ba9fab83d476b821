// The icon cards of the correct-direction game and where they come from: each template is
// a card (a rounded panel with an emoji) tagged "LeftIcon" or "RightIcon", read from
// content/minigames/correctdirection.json:
//     { "maxDistance": 2.0, "speedSwipe": 12,
//       "icons": [ {"name": "Dog", "tag": "LeftIcon", "emoji": "🐶", "color": "#C8F7C5"}, ... ] }
// The file must hold at least one template of each tag.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Fwd.h"

namespace game {

struct IconTemplate {
    static constexpr const char* kLeftTag = "LeftIcon";
    static constexpr const char* kRightTag = "RightIcon";
    static constexpr float kScale = 0.03f;     // the template's own scale: a card waiting in the stack
    static constexpr float kRadius = 22.0f;    // collider radius in the card's own units
    static constexpr eng::Vec2 kCardSize{8, 10};

    std::string name, tag, emoji;
    eng::Color color = eng::Color::white();
    bool isLeft() const { return tag == kLeftTag; }

    // A copy of the card at `position`, at the template's scale, with its circle collider.
    eng::GameObject& Instantiate(eng::World& world, eng::Vec3 position, eng::GameObject* parent) const;
};

struct CorrectDirectionContent {
    float maxDistance = 2.0f;
    float speedSwipe = 12.0f;
    std::vector<IconTemplate> icons;

    // On bad data: nothing, and `error` = "<file>: <place>: <what is wrong>".
    static std::optional<CorrectDirectionContent> Parse(std::string_view text, const std::string& file,
                                                        std::string& error);
    static std::optional<CorrectDirectionContent> Load(const std::string& path, std::string& error);
};

// Sets the sorting order of every renderer of a card (its panel and its emoji).
void setCardOrder(eng::GameObject& card, int order);

}  // namespace game
