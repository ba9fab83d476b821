/*
 * Each operation is checked against the injected faults in order, and the first match with no
 * skips left refuses it.
 */
#include "tests/game/save/layers/FaultyFileSystem.h"

namespace save_test {

std::error_code FaultyFileSystem::before(FsOp op) {
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (it->op != op) continue;
        if (it->skip > 0) {
            --it->skip;
            continue;
        }
        // Built before the erase below, which destroys the fault and leaves the iterator invalid.
        std::error_code ec(it->error, std::generic_category());
        if (!it->lasting) faults_.erase(it);
        ++injected_;
        return ec;
    }
    return {};
}

std::error_code FaultyFileSystem::write(eng::FileHandle f, std::string_view data) {
    if (auto ec = before(FsOp::Write)) {
        inner().write(f, data.substr(0, data.size() / 2));
        return ec;
    }
    return inner().write(f, data);
}

}  // namespace save_test
