// The chat level's frame: the messenger screen at 540 x 960 on the software renderer with
// a 30-bubble thread on the headless software renderer (no bare counterpart yet).
#pragma once

#include "bench/Harness.h"

namespace bench {

Figure chatFrame();

}  // namespace bench
