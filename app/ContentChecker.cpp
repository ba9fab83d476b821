// The content checker: runs every loader of the game over a content folder and exits
// non-zero when any file has an error.
//   content_check [FOLDER]   (default: the source tree's content/)
#include <cstdio>
#include <string>

#include "engine/platform/Log.h"
#include "game/ContentCheck.h"

int main(int argc, char** argv) {
    eng::log::setConsoleEnabled(false);
    std::string folder = argc > 1 ? argv[1] : GAME_SOURCE_DIR "/content";
    game::ContentReport report = game::checkContent(folder);
    for (const auto& e : report.errors) std::fprintf(stderr, "%s\n", e.c_str());
    std::printf("content: %zu files checked, %zu errors\n", report.checked.size(), report.errors.size());
    return report.errors.empty() ? 0 : 1;
}
