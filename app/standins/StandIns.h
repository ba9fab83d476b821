// Stand-ins that keep the game's road playable while parts of it are still being built:
// a card for every level kind that has no starter yet (skip it with a win, or lose it), and
// plain result cards while the result panels do not exist. Each is used only where the real
// thing is missing, so they disappear as the game's own parts land.
//
// With autoplay (headless runs without a script), the cards press their own buttons after
// a short wait: stand-in levels alternate between a win and a loss, result cards go on.
#pragma once

#include "engine/core/Fwd.h"

namespace app {

// Call after every level kind has registered its starter. With `everyKind`, every level
// is a stand-in, built or not (for runs that exercise the road itself).
void installStandIns(eng::World& world, bool autoplay, bool everyKind = false);

}  // namespace app
