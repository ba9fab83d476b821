// A tiny timing harness. Figures are ratios: the engine's side beside a bare program doing
// the same work, measured in the same run with their rounds interleaved, so that whatever
// else the machine does slows both alike. Each side's figure is its fastest round (other
// work only ever slows a round down).
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double microsSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

struct Pair {
    double engine = std::numeric_limits<double>::infinity();
    double bare = std::numeric_limits<double>::infinity();
    double ratio() const { return bare > 0 ? engine / bare : 0; }
};

// Runs `rounds` rounds; each times `frames` calls of `engine` and then of `bare` and keeps
// the cost of one call in each side's fastest round.
inline Pair interleaved(int rounds, int frames, const std::function<void()>& engine, const std::function<void()>& bare) {
    Pair p;
    for (int r = 0; r < rounds; ++r) {
        auto t0 = Clock::now();
        for (int i = 0; i < frames; ++i) engine();
        p.engine = std::min(p.engine, microsSince(t0) / frames);
        t0 = Clock::now();
        for (int i = 0; i < frames; ++i) bare();
        p.bare = std::min(p.bare, microsSince(t0) / frames);
    }
    return p;
}

// A figure without a bare counterpart: the cost of one call in the fastest of `rounds`.
struct Figure {
    std::string name;
    double microsPerFrame = 0;
};

inline double fastestMicros(int rounds, int framesPerRound, const std::function<void()>& frame) {
    double best = std::numeric_limits<double>::infinity();
    for (int r = 0; r < rounds; ++r) {
        auto t0 = Clock::now();
        for (int i = 0; i < framesPerRound; ++i) frame();
        best = std::min(best, microsSince(t0) / framesPerRound);
    }
    return best;
}

// The bench's table: one line per figure, its ratio beside its budget.
class Table {
public:
    void row(const std::string& what, Pair p, double budget, const char* unit = "us") {
        bool ok = p.ratio() <= budget;
        overBudget_ = overBudget_ || !ok;
        std::printf("%-56s %10.1f %s  bare %10.1f %s   x%.2f   budget x%.2f   %s\n", what.c_str(), p.engine, unit,
                    p.bare, unit, p.ratio(), budget, ok ? "ok" : "OVER");
        std::fflush(stdout);
    }
    // A figure with an absolute budget (no bare counterpart).
    void absolute(const std::string& what, double value, double budget, const char* unit) {
        bool ok = value <= budget;
        overBudget_ = overBudget_ || !ok;
        std::printf("%-56s %10.1f %s   budget %.0f %s   %s\n", what.c_str(), value, unit, budget, unit, ok ? "ok" : "OVER");
        std::fflush(stdout);
    }
    // A figure shown for the record, with neither a bare counterpart nor a budget yet.
    void figure(const std::string& what, double value, const char* unit) {
        std::printf("%-56s %10.1f %s   (no budget)\n", what.c_str(), value, unit);
        std::fflush(stdout);
    }
    bool overBudget() const { return overBudget_; }

private:
    bool overBudget_ = false;
};

}  // namespace bench
