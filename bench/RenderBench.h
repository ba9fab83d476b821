// A full frame with rendering: 200 sprites and 30 lines of text at 540 x 960 on the
// software renderer, the same target as the bare SDL loop.
#pragma once

#include "bench/Harness.h"

namespace bench {

Figure renderFrame();

}  // namespace bench
