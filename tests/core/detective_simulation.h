#pragma once

// Simulated children for measuring the detective: each works problems drawn the way the programs
// draw them and follows one faulty procedure with a few random slips, or works right and only
// slips. Everything is seeded, so a run repeats exactly.
//
// A slip changes one digit of the answer the child meant to type: by one up or down (two slips
// in three, a basic fact just missed) or to any other digit (a key hit by mistake). An answer of
// more than four digits does not fit the entry, so the child skips that problem.

#include <cstdint>
#include <optional>

#include "core/buggy_procedures.h"
#include "core/variant.h"

namespace zotal::testing {

struct SimulationSetup {
    int children = 500;
    int problems = 30;      // answered problems per child
    int slipPerMille = 50;  // chance of a slip on each problem
    uint32_t seed = 1;
};

struct SimulationRates {
    int children = 0;
    // Children whose own procedure gave at least two wrong answers, not every one of which some
    // other procedure also gives: the answers can tell the procedure apart.
    int tellApart = 0;
    int hits = 0;        // of those, named their own procedure
    int falseNames = 0;  // all children named a procedure they do not follow

    double HitRate() const { return tellApart == 0 ? 0.0 : double(hits) / tellApart; }
    double FalseNameRate() const { return children == 0 ? 0.0 : double(falseNames) / children; }
};

// `procedure` nullopt: children who work right and only slip.
SimulationRates Simulate(const Variant& variant, int16_t level, std::optional<Procedure> procedure,
                         const SimulationSetup& setup);

// The levels that draw random problems: 3 to 5 in subtraction, 3 to 6 in addition.
inline constexpr int16_t FirstRandomLevel = 3;

}  // namespace zotal::testing
