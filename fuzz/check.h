#pragma once

#include <cstdio>
#include <cstdlib>

namespace chimora::fuzzing {

// A property every input must keep. A failure says which and aborts, so libFuzzer keeps the
// input that broke it.
inline void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

}  // namespace chimora::fuzzing
