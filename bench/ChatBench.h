// The chat level's frame: the messenger screen at 540 x 960 on the software renderer with
// a 30-bubble thread (no bare counterpart yet, so no budget).
#pragma once

#include "bench/Harness.h"

namespace bench {

Figure chatFrame();

}  // namespace bench
