// Runs the game with the given options until it quits or the frame / time limit is reached.
#pragma once

#include "app/RunOptions.h"

namespace app {

int run(const RunOptions& options);

}  // namespace app
