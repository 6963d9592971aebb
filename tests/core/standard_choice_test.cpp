/*
 * Checks JudgeChoice over pairs of correct choice and given choice. A match counts as right and
 * adds one to RightCount. Anything else adds one to WrongCount. In every case Remaining, Current
 * and the Pending status of the problem on screen stay as they were.
 */
#include <gtest/gtest.h>

#include "core/engine.h"

namespace zotal {
namespace {

TEST(JudgeChoice, CountsRightOrWrongAndLeavesTheProblemPending) {
    struct Case {
        const char* name;
        int16_t correct;
        int choice;
        ChoiceOutcome expected;
    };
    // A correct choice of 0 or 6 never counts as right, even when the given choice equals it.
    const Case cases[] = {
        {"FirstIsRight", 1, 1, ChoiceOutcome::Right},
        {"LastIsRight", 5, 5, ChoiceOutcome::Right},
        {"Neighbour", 3, 4, ChoiceOutcome::Wrong},
        {"FirstWhenLastIsRight", 5, 1, ChoiceOutcome::Wrong},
        // Before any Standard Test problem no choice is the right one.
        {"NoChoiceBuiltYet", 0, 0, ChoiceOutcome::Wrong},
        {"BeyondTheFive", 6, 6, ChoiceOutcome::Wrong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program(Addition);
        DrillState& d = program.drill;
        d.CorrectChoice = c.correct;
        // The counters start nonzero, so the checks below show that one is added rather than the
        // count being set.
        d.RightCount = 2;
        d.WrongCount = 7;
        d.Remaining = 40;
        d.Current = 4;
        d.Problems[4].Status = Pending;

        EXPECT_EQ(JudgeChoice(program, c.choice), c.expected);
        const bool right = c.expected == ChoiceOutcome::Right;
        EXPECT_EQ(d.RightCount, right ? 3 : 2);
        EXPECT_EQ(d.WrongCount, right ? 7 : 8);
        EXPECT_EQ(d.Remaining, 40);
        EXPECT_EQ(d.Problems[4].Status, Pending);
        EXPECT_EQ(d.Current, 4);
    }
}

}  // namespace
}  // namespace zotal
