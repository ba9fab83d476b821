// Rendered frames and launches on the engine beside the bare SDL2 program of the same scene.
#pragma once

#include "bench/Harness.h"

namespace bench {

// The sprite scene's steady frame (update, draw, present).
Pair steadyFrame();
// Launch to the first presented frame that shows the scene: display, world and scene built
// from nothing (fonts already open on both sides). `gallery` launches the widget gallery.
Pair launchToContent(bool gallery);
// A child process of the memory figures: 600 frames of the sprite scene, "engine" or
// "bare". Returns the exit status.
int runChild(const char* mode);

}  // namespace bench
