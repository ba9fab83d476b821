// A centred card on its own canvas: a dim backdrop, an emoji, a title, a line of text and
// up to two buttons. The stand-in levels and result screens are drawn with it.
#pragma once

#include <functional>
#include <string>
#include "engine/core/Fwd.h"

namespace app {

struct CardButton {
    std::string label;
    std::function<void()> onClick;
    bool primary = true;
};

struct CardContent {
    std::string emoji;
    std::string title;
    std::string text;
    CardButton first;
    CardButton second;  // empty label: no second button
};

// Builds the card in the active scene; destroying the returned object removes it.
eng::GameObject& buildCard(eng::World& w, const std::string& name, const CardContent& content, int canvasOrder);

}  // namespace app
