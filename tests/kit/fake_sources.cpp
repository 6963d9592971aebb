/*
 * Installs the fake clocks and random source into a Program through lambdas that capture this
 * object. Draws come from the script first, then from `stuck`, then from a seeded generator.
 */
#include "fake_sources.h"

namespace zotal::testing {

void FakeSources::Bind(Program& program) {
    program.Clock = [this] { return now; };
    program.WallClock = [this] { return int64_t{now}; };
    program.Random = [this] { return NextRandom(); };
    program.Seed = [this](uint32_t seed) { state = seed; };
}

void FakeSources::Queue(std::initializer_list<int> values, int bound) {
    for (const int v : values) {
        script.push_back(RawFor(v, bound));
    }
}

int FakeSources::NextRandom() {
    ++draws;
    if (!script.empty()) {
        const int raw = script.front();
        script.pop_front();
        return raw;
    }
    if (stuck) {
        return *stuck;
    }
    // A linear congruential step; bits 16 to 30 give 0 to 32767, the range RawFor() scales from.
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) & 0x7fff);
}

}  // namespace zotal::testing
