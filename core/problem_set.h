#pragma once

// Problem sets: building the pool of a level and putting the next problem on screen, with the
// five multiple choices of the Standard Test. Counters and the clock restart with every set.

#include <cstdint>

namespace zotal {

struct Program;

void GenerateProblemSet(Program& program);

// 0 when a problem is on screen, SetExhausted when none is left.
int16_t NextProblem(Program& program);

}  // namespace zotal
