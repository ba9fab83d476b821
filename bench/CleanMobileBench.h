// The clean-mobile game's whole frame (render with the marks' masks, physics, game
// components) with 3,000 cleaning marks on the screen beside the same game with none, in
// one run, rounds interleaved.
#pragma once

#include "bench/Harness.h"

namespace bench {

// Two rows, each beside the same screen without a mark, budget x2.00: the frame with 3,000
// marks that stay, and the frame with 3,000 marks and one more stamped in every frame (a
// finger rubbing).
void cleanMobileRows(Table& table);

}  // namespace bench
