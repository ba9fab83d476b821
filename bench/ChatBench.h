// The chat level's frame: the messenger screen at 540 x 960 on the software renderer with
// a 30-bubble thread, the same target as the bare SDL loop.
#pragma once

#include "bench/Harness.h"

namespace bench {

Figure chatFrame();

}  // namespace bench
