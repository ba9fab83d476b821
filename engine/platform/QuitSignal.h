// SIGINT and SIGTERM as a request to quit: the frame loop sees it and ends as when the
// player closes the app (the quit notice goes out, the save is written). SDL's own handlers
// only queue a quit event, which a headless run never reads, so these replace them.
#pragma once

namespace eng {

// Installs the handlers; call after the display is opened (SDL installs its own then).
void catchQuitSignals();
// True once SIGINT or SIGTERM has arrived.
bool quitSignalled();

}  // namespace eng
