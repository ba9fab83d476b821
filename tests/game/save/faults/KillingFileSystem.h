// A layer over the real file system that kills its own process (SIGKILL) at a chosen
// operation: just before it, or part way through a write, as a crash would.
#pragma once

#include <csignal>
#include <cstddef>
#include <optional>
#include <unistd.h>

#include "tests/game/save/layers/ForwardingFileSystem.h"

namespace save_test {

struct KillPlan {
    std::size_t op;          // index of the operation to die at, from 0
    bool midWrite = false;   // at a write: write this fraction of it first
    double fraction = 0.5;
};

class KillingFileSystem : public ForwardingFileSystem {
public:
    KillingFileSystem(std::optional<KillPlan> plan, std::shared_ptr<eng::FileSystem> inner = eng::FileSystem::real())
        : ForwardingFileSystem(std::move(inner)), plan_(plan) {}

    std::size_t operations() const { return count_; }

    std::error_code write(eng::FileHandle f, std::string_view data) override {
        if (auto ec = before(FsOp::Write)) return ec;
        if (dieInWrite_) {
            inner().write(f, data.substr(0, std::size_t(double(data.size()) * plan_->fraction)));
            die();
        }
        return inner().write(f, data);
    }

protected:
    std::error_code before(FsOp op) override {
        if (plan_ && count_ == plan_->op) {
            if (plan_->midWrite && op == FsOp::Write) dieInWrite_ = true;
            else die();
        }
        ++count_;
        return {};
    }

private:
    [[noreturn]] static void die() {
        ::raise(SIGKILL);
        ::_exit(99);  // not reached
    }

    std::optional<KillPlan> plan_;
    std::size_t count_ = 0;
    bool dieInWrite_ = false;
};

}  // namespace save_test
