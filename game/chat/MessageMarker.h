// The result marker of a chat line. A text holding both "(" and ")" is tested for "(Win)"
// first, then "(Lost)"; and as many characters as the first bracket pair spans (from the
// first "(" to the first ")" after it, brackets included; counted in characters, so an
// emoji is never split) are cut from the END of the
// text. A marker written at the very end is thus removed exactly; bracketed text anywhere
// else cuts the end of the line instead, which the content checker warns about. A ")"
// with no "(" before it pairs with nothing, so such a line is shown whole. Matching is
// exact and case-sensitive.
#pragma once

#include <string>
#include <string_view>

#include "game/chat/TypeMessage.h"

namespace game {

struct MarkedText {
    std::string shown;
    TypeMessage result = TypeMessage::None;
};

MarkedText readMarker(std::string_view text);

}  // namespace game
