// Small helpers for building screens in code: placed rectangles, rounded panels, texts,
// emoji pictures and pill buttons in the game's palette.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"

namespace game::ui::build {

// A rectangle centred on `pos` from the parent's centre (or from `anchor`).
eng::RectTransform& node(eng::GameObject& parent, const std::string& name, eng::Vec2 size, eng::Vec2 pos,
                         eng::Vec2 anchor = {0.5f, 0.5f});
eng::RectTransform& stretched(eng::GameObject& parent, const std::string& name);
eng::Image& panel(eng::RectTransform& rt, eng::Color color, float radius);
eng::Text& label(eng::GameObject& parent, const std::string& text, eng::Vec2 size, eng::Vec2 pos, float fontSize,
                 eng::Color color, bool bold = false);
eng::Image& emoji(eng::GameObject& parent, const std::string& utf8, float size, eng::Vec2 pos);
// A rounded button with a bold white label.
eng::Button& pill(eng::GameObject& parent, const std::string& name, const std::string& text, eng::Color color,
                  eng::Vec2 size, eng::Vec2 pos, std::function<void()> onClick);

}  // namespace game::ui::build
