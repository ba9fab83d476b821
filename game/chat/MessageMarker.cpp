/*
 * Splits a chat line into the text to show and its outcome, searching the raw bytes for markers
 * and then trimming whole UTF-8 characters off the end.
 */
#include "game/chat/MessageMarker.h"

namespace game {

namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Characters counted as code points, so that a cut never splits an emoji's bytes.
std::size_t codePoints(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += !continuation(c);
    return n;
}

std::string_view dropLast(std::string_view s, std::size_t count) {
    std::size_t end = s.size();
    while (count > 0 && end > 0) {
        // Continuation bytes are passed without being counted, so the cut lands on a lead byte; a
        // count beyond the text's length empties it.
        --end;
        if (!continuation(s[end])) --count;
    }
    return s.substr(0, end);
}

}  // namespace

MarkedText readMarker(std::string_view text) {
    MarkedText out{std::string(text), TypeMessage::None};
    auto open = text.find('(');
    if (open == std::string_view::npos || text.find(')') == std::string_view::npos) return out;
    if (text.find("(Win)") != std::string_view::npos) out.result = TypeMessage::Win;
    else if (text.find("(Lost)") != std::string_view::npos) out.result = TypeMessage::Lose;
    auto close = text.find(')', open);
    if (close == std::string_view::npos) return out;
    // "Yes (Win)" has a five-character pair, which leaves "Yes " with its space.
    out.shown = std::string(dropLast(text, codePoints(text.substr(open, close - open + 1))));
    return out;
}

}  // namespace game
