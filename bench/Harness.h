// A tiny timing harness: runs a frame function many times and reports the cost of one frame
// in the fastest of several rounds (other work on a shared machine only ever slows a round
// down, so the fastest round is the steadiest estimate). Figures are compared as ratios to
// a bare SDL loop measured in the same run, because absolute times are noise.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Figure {
    std::string name;
    double microsPerFrame = 0;
};

inline double fastestMicros(int rounds, int framesPerRound, const std::function<void()>& frame) {
    std::vector<double> perRound;
    for (int r = 0; r < rounds; ++r) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < framesPerRound; ++i) frame();
        auto t1 = std::chrono::steady_clock::now();
        perRound.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count() / framesPerRound);
    }
    return *std::min_element(perRound.begin(), perRound.end());
}

inline void report(const Figure& f, const Figure& base, double budgetRatio = 0, double budgetMicros = 0) {
    double ratio = base.microsPerFrame > 0 ? f.microsPerFrame / base.microsPerFrame : 0;
    std::printf("%-58s %9.1f us   x%.2f of %s", f.name.c_str(), f.microsPerFrame, ratio, base.name.c_str());
    if (budgetRatio > 0) std::printf("   (budget x%.1f: %s)", budgetRatio, ratio <= budgetRatio ? "ok" : "OVER");
    if (budgetMicros > 0)
        std::printf("   (budget %.0f us: %s)", budgetMicros, f.microsPerFrame <= budgetMicros ? "ok" : "OVER");
    std::printf("\n");
}

}  // namespace bench
