/*
 * Tests the answer-entry direction kept in DrillState as 'l' or 'r' with a matching DirectionText
 * label. ToggleDirection swaps the two and turns any other value into 'l'. SetDirectionForAnswer
 * switches to left entry and returns true only when the stored level is above 0. At level 0 or
 * below it changes nothing and returns false.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/engine.h"

namespace zotal {
namespace {

TEST(ToggleDirection, SwitchesBetweenLeftAndRightWithTheLabel) {
    struct Case {
        const char* name;
        char before;
        char after;
        const char* label;
    };
    const Case cases[] = {
        {"LeftToRight", 'l', 'r', "R"},
        {"RightToLeft", 'r', 'l', "L"},
        {"UnknownBecomesLeft", '\0', 'l', "L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrillState d;
        d.Direction = c.before;
        ToggleDirection(d);
        EXPECT_EQ(d.Direction, c.after);
        EXPECT_EQ(Text(d.DirectionText), c.label);
    }
}

TEST(SetDirectionForAnswer, SetsLeftAboveLevelZeroOnly) {
    struct Case {
        const char* name;
        int16_t level;
        char before;
        bool set;
        char after;
        const char* label;
    };
    const Case cases[] = {
        {"LevelZeroKeepsRight", 0, 'r', false, 'r', "R"},
        {"NegativeLevelKeepsRight", -1, 'r', false, 'r', "R"},
        {"LevelOneSetsLeft", 1, 'r', true, 'l', "L"},
        {"LevelOneKeepsLeft", 1, 'l', true, 'l', "L"},
        // The stored level, not the table's: a level beyond the table still counts as above 0.
        {"LevelBeyondTheTable", 9, 'r', true, 'l', "L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program(Subtraction);
        program.settings.Level = c.level;
        // SetDirection sets the label as well, which is why the level-0 cases still read "R" after
        // nothing changed.
        SetDirection(program.drill, c.before);
        EXPECT_EQ(SetDirectionForAnswer(program), c.set);
        EXPECT_EQ(program.drill.Direction, c.after);
        EXPECT_EQ(Text(program.drill.DirectionText), c.label);
    }
}

}  // namespace
}  // namespace zotal
