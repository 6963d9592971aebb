#pragma once

// The test kit's stand-ins for a program's clocks and random source, so every run repeats. The
// random source plays the scripted raw draws first, then a fixed pseudo-random sequence (or
// `stuck`, when set, for ever); seeding restarts that sequence, as seeding the real one does.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>

#include "core/program.h"

namespace zotal::testing {

// The raw draw that Draw() scales to `value` for `bound`.
constexpr int RawFor(int value, int bound) {
    return (value * 32768 + bound - 1) / bound;
}

class FakeSources {
  public:
    FakeSources() = default;
    FakeSources(const FakeSources&) = delete;
    FakeSources& operator=(const FakeSources&) = delete;

    // Puts these sources in place of `program`'s; they must outlive its use of them.
    void Bind(Program& program);

    // Queues draws that come out as `values` when scaled to `bound`.
    void Queue(std::initializer_list<int> values, int bound);

    int32_t now = 100000;    // both clocks, in seconds
    std::deque<int> script;  // raw draws, played first
    std::optional<int> stuck;
    uint32_t state = 20240601;
    long draws = 0;

  private:
    int NextRandom();
};

}  // namespace zotal::testing
