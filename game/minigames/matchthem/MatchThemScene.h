// The match-them level kind (TypeLevel::MatchThem): content from
// content/minigames/matchthem.json; builds the inactive "MatchThem" root with one inactive
// layout per entry (the love balls, ramps and cups), the line template and the 💕 win
// effect; starting calls MatchThemControl::Init(counter).
#pragma once

#include "engine/core/Fwd.h"

namespace game {

class MatchThemControl;
struct MatchLayouts;

inline constexpr const char* kMatchThemRoot = "MatchThem";

void registerMatchThem(eng::World& world);
MatchThemControl& buildMatchThem(eng::World& world, const MatchLayouts& layouts);

}  // namespace game
