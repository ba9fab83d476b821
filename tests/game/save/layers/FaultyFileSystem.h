// A layer that makes chosen operations fail with a chosen error (ENOSPC, EIO, ...), once
// or from some call on for good, as a full disk or a failing device would. A refused write
// first writes half of its data, as a disk that fills up part way does.
#pragma once

#include <cstddef>
#include <vector>

#include "tests/game/save/layers/ForwardingFileSystem.h"

namespace save_test {

struct Fault {
    FsOp op;
    int error;               // errno value
    std::size_t skip = 0;    // calls of `op` let through before the first failure
    bool lasting = false;    // fails every later call too, not just one
};

class FaultyFileSystem : public ForwardingFileSystem {
public:
    explicit FaultyFileSystem(std::shared_ptr<eng::FileSystem> inner = eng::FileSystem::real())
        : ForwardingFileSystem(std::move(inner)) {}

    void inject(Fault f) { faults_.push_back(f); }
    void heal() { faults_.clear(); }
    std::size_t injected() const { return injected_; }  // failures actually returned

    std::error_code write(eng::FileHandle f, std::string_view data) override;

protected:
    std::error_code before(FsOp op) override;

private:
    std::vector<Fault> faults_;
    std::size_t injected_ = 0;
};

}  // namespace save_test
