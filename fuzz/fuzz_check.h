#pragma once

// A fuzz target's invariant: a broken one ends the run, and libFuzzer keeps the input.

#include <cstdlib>

namespace zotal::fuzz {

inline void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace zotal::fuzz
