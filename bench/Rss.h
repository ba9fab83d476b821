// Peak resident memory of a child process, read from the kernel when it exits.
#pragma once

#include <string>
#include <vector>

namespace bench {

// Runs `program` with `args` (stdout and stderr to /dev/null) and returns its peak RSS in
// MB, or a negative value when it cannot be started or fails.
double peakRssMb(const std::string& program, const std::vector<std::string>& args);
// This executable, for running one of its own child modes.
std::string selfPath();

}  // namespace bench
