// The content checker: runs every loader of the game over a content folder, prints every
// error and warning, and exits non-zero when any file has an error.
//   content_check [FOLDER]              (default: the source tree's content/)
//   content_check --dot CONVERSATION    writes that conversation file as a Graphviz DOT
//                                       graph on standard output (wins green, losses red)
#include <cstdio>
#include <iostream>
#include <string>

#include "engine/platform/Log.h"
#include "game/ContentCheck.h"
#include "game/chat/ConversationCheck.h"
#include "game/chat/ConversationFile.h"

namespace {

int writeDot(const std::string& path) {
    std::string error;
    auto c = game::loadConversation(path, error);
    if (!c) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    game::writeDot(*c, std::cout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    eng::log::setConsoleEnabled(false);
    std::string first = argc > 1 ? argv[1] : "";
    if (first == "--dot") {
        if (argc < 3) {
            std::fprintf(stderr, "usage: content_check --dot CONVERSATION.json > graph.dot\n");
            return 2;
        }
        return writeDot(argv[2]);
    }
    std::string folder = argc > 1 ? first : GAME_SOURCE_DIR "/content";
    game::ContentReport report = game::checkContent(folder);
    for (const auto& e : report.errors) std::fprintf(stderr, "error: %s\n", e.c_str());
    for (const auto& w : report.warnings) std::fprintf(stderr, "warning: %s\n", w.c_str());
    std::printf("content: %zu files checked, %zu errors, %zu warnings\n", report.checked.size(), report.errors.size(),
                report.warnings.size());
    return report.errors.empty() ? 0 : 1;
}
