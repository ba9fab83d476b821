// The game executable: parses the options, sets up the platform and the world, loads the
// first scene and runs the frame loop, in a window or headless.
#include <memory>

#include "app/RunOptions.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = app::parseOptions(argc, argv, exitCode);
    if (!options) return exitCode;
    return app::run(*options);
}
