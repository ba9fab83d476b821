// Proves the recorded strokes of the match-them layouts: each layout is built alone in a
// world of its own and its stroke drawn through the pointer, as a player would, on the
// virtual clock (a few milliseconds a layout). For the content checker; the game never
// runs it.
#pragma once

#include <string>

namespace game {

struct MatchLayout;
struct MatchLayouts;

// Whether drawing the layout's stroke makes the main ball meet another ball within
// `seconds` of letting go.
bool strokeWins(const MatchLayout& layout, double seconds = 10);
// "<file>: layouts[i]: stroke: ..." for the first layout whose stroke does not win; empty
// when every one does.
std::string checkStrokes(const MatchLayouts& layouts, const std::string& file);

}  // namespace game
