/*
 * Checks three engine helpers that problem sets rest on. Draw turns one raw random value into a
 * number below a bound. TableLevel pins the settings level into the variant's table. SeedFromClock
 * must seed only from the wall-clock second. Each case builds its own Program or Harness, so
 * nothing carries over between rows.
 */
#include <gtest/gtest.h>

#include "core/engine.h"
#include "harness.h"

namespace zotal {
namespace {

using testing::Harness;

TEST(Draw, ScalesTheRawDrawToTheBound) {
    struct Case {
        const char* name;
        int raw;
        int32_t bound;
        int32_t expected;
    };
    // Every expected value is the raw value cut to its low 15 bits, times the bound, divided by
    // 32768 and rounded down. For example, 32767*99/32768 is 98.99, giving 98. -1 becomes 32767,
    // giving 99 at bound 100. 40000 becomes 7232, and 7232*5/32768 is 1.1, giving 1.
    const Case cases[] = {
        {"LowestDraw", 0, 99, 0},
        {"HighestDrawTwoDigits", 32767, 99, 98},
        {"HighestDrawThreeDigits", 32767, 999, 998},
        {"HighestDrawFourDigits", 32767, 9999, 9998},
        {"Half", 16384, 100, 50},
        {"JustBelowHalf", 16383, 100, 49},
        {"LargestSet", 32767, 441, 440},
        {"SourceBelowRange", -1, 100, 99},
        {"SourceAboveRange", 32768, 100, 0},
        {"SourceFarAboveRange", 40000, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(Subtraction);
        h.script.push_back(c.raw);
        EXPECT_EQ(Draw(h.program, c.bound), c.expected);
    }
}

TEST(TableLevel, MovesAnOutOfRangeLevelToTheNearestOne) {
    struct Case {
        const char* name;
        const Variant* variant;
        int16_t level;
        int16_t expected;
    };
    // The top level is 5 for Subtraction and 6 for Addition; anything above moves down to it and
    // anything below zero moves up to 0.
    const Case cases[] = {
        {"SubtractionInRange", &Subtraction, 3, 3},   {"SubtractionLevelSix", &Subtraction, 6, 5},
        {"SubtractionFarAbove", &Subtraction, 99, 5}, {"SubtractionNegative", &Subtraction, -1, 0},
        {"AdditionLevelSix", &Addition, 6, 6},        {"AdditionLevelSeven", &Addition, 7, 6},
        {"AdditionNegative", &Addition, -32768, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program(*c.variant);
        program.settings.Level = c.level;
        EXPECT_EQ(TableLevel(program), c.expected);
    }
}

// Two starts within one second of the time of day draw the same random problems; the steady
// clock of elapsed time has no say in it.
TEST(SeedFromClock, SameSecondGivesTheSameSet) {
    const auto setAt = [](int64_t second) {
        Program program(Subtraction);
        program.WallClock = [second] { return second; };
        program.Clock = [second] { return static_cast<int32_t>(second % 1000); };
        program.settings.Level = 5;
        SeedFromClock(program);
        GenerateProblemSet(program);
        std::vector<std::pair<int32_t, int32_t>> set;
        for (int i = 0; i < program.drill.ProblemCount; ++i) {
            set.emplace_back(program.drill.Problems[static_cast<std::size_t>(i)].Top,
                             program.drill.Problems[static_cast<std::size_t>(i)].Bottom);
        }
        return set;
    };
    EXPECT_EQ(setAt(700000000), setAt(700000000));
    EXPECT_NE(setAt(700000000), setAt(700000001));
    // 2200000000 lies beyond a signed 32-bit int, and the two seconds differ by 1000, so the
    // steady clock's second % 1000 is equal while the wall second differs.
    EXPECT_NE(setAt(2200000000), setAt(2200001000));  // past 2038, and the same steady second
}

}  // namespace
}  // namespace zotal
