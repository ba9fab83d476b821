// Contract checks for programming errors: a broken promise between two pieces of our own
// code (an empty Handle dereferenced, a component used before it was added), never bad
// outside input, which is reported and survived instead. A failed check prints what was
// violated, where, and how to fix it, then aborts, so a test or a debug run stops at the
// fault rather than running on into undefined behaviour. Shipping builds that prefer to
// run on may define ENG_ASSERTS_OFF; the condition is then not evaluated.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace eng::detail {
[[noreturn]] inline void contractFailed(const char* condition, const char* fix, const char* file, int line) {
    std::fprintf(stderr, "contract violated: %s (%s:%d)\n  fix: %s\n", condition, file, line, fix);
    std::fflush(stderr);
    std::abort();
}
}  // namespace eng::detail

#ifdef ENG_ASSERTS_OFF
#define ENG_ASSERT(condition, fix) ((void)0)
#else
// ENG_ASSERT(handle, "check the handle before use: if (auto* p = handle.get()) ...");
#define ENG_ASSERT(condition, fix) \
    ((condition) ? (void)0 : ::eng::detail::contractFailed(#condition, fix, __FILE__, __LINE__))
#endif
