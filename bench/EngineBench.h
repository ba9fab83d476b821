// The engine's steady frame (update only, no rendering) under a typical load.
#pragma once

#include "bench/Harness.h"

namespace bench {

// 1,000 components with frame hooks and 200 running tweens.
Figure engineUpdateFrame();

}  // namespace bench
