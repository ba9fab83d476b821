// Small builders the scene mini-games share: a placed child object, a sprite on it, and
// the title with its one-line hint at the top of the screen.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/core/Fwd.h"
#include "engine/render/Fwd.h"
#include "engine/render/Sprite.h"

namespace game {

eng::GameObject& placeChild(eng::World& w, eng::GameObject& parent, const std::string& name, eng::Vec3 at);
eng::SpriteRenderer& paintSprite(eng::GameObject& o, eng::Sprite s, eng::Color c, int order);

struct TitleLook {
    std::string title, hint;
    eng::Color titleColor, hintColor;
};
// A canvas under `root` with the title near the top and the hint below it.
void buildTitle(eng::World& w, eng::GameObject& root, const TitleLook& look);

// The start of a mini-game's root: the scene services it needs, the inactive root object
// named `name`, its gradient backdrop from `top` to `bottom`, and its title.
eng::GameObject& buildMiniGameRoot(eng::World& w, const char* name, eng::Color top, eng::Color bottom,
                                   const TitleLook& title);

}  // namespace game
