// A reload of the gameplay scene, as the game does before every level: unload, load, and
// the first frame of the new scene (its start hooks), without rendering.
#pragma once

#include "bench/Harness.h"

namespace bench {

Figure gameplayReload();

}  // namespace bench
