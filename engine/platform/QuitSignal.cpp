#include "engine/platform/QuitSignal.h"

#include <csignal>

namespace eng {

namespace {
// A signal handler can only talk through a lock-free flag: the one process-wide state here.
volatile std::sig_atomic_t signalled = 0;

extern "C" void onQuitSignal(int) { signalled = 1; }
}  // namespace

void catchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool quitSignalled() { return signalled != 0; }

}  // namespace eng
