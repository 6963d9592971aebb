/*
 * Tests CountHelpUse, which adds one to DeductionCount when a help is used and its switch is on,
 * and reports which happened. The switches are wired crosswise: a table lookup is charged by
 * DeductAnswer, the answer by DeductPicture, and the picture by DeductLookup. Only an upper-case
 * 'Y' turns a switch on.
 */
#include <gtest/gtest.h>

#include "core/engine.h"

namespace zotal {
namespace {

TEST(CountHelpUse, EachHelpIsChargedByItsCrosswiseSwitch) {
    struct Case {
        const char* name;
        char lookup;
        char picture;
        char answer;
        HelpKind kind;
        HelpCost expected;
    };
    const Case cases[] = {
        {"TableByAnswerSwitch", 'N', 'N', 'Y', HelpKind::Table, HelpCost::Deducted},
        {"TableNotByLookupSwitch", 'Y', 'N', 'N', HelpKind::Table, HelpCost::Free},
        {"TableNotByPictureSwitch", 'N', 'Y', 'N', HelpKind::Table, HelpCost::Free},
        {"AnswerByPictureSwitch", 'N', 'Y', 'N', HelpKind::Answer, HelpCost::Deducted},
        {"AnswerNotByAnswerSwitch", 'N', 'N', 'Y', HelpKind::Answer, HelpCost::Free},
        {"AnswerNotByLookupSwitch", 'Y', 'N', 'N', HelpKind::Answer, HelpCost::Free},
        {"PictureByLookupSwitch", 'Y', 'N', 'N', HelpKind::Picture, HelpCost::Deducted},
        {"PictureNotByPictureSwitch", 'N', 'Y', 'N', HelpKind::Picture, HelpCost::Free},
        {"PictureNotByAnswerSwitch", 'N', 'N', 'Y', HelpKind::Picture, HelpCost::Free},
        {"AllOnStillOnePoint", 'Y', 'Y', 'Y', HelpKind::Table, HelpCost::Deducted},
        {"LowerCaseIsOff", 'y', 'y', 'y', HelpKind::Answer, HelpCost::Free},
        {"ZeroByteIsOff", '\0', '\0', '\0', HelpKind::Picture, HelpCost::Free},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program(Subtraction);
        program.settings.DeductLookup = c.lookup;
        program.settings.DeductPicture = c.picture;
        program.settings.DeductAnswer = c.answer;
        // Starting from 3 shows that a charge adds exactly one, even with all three switches on.
        program.drill.DeductionCount = 3;
        EXPECT_EQ(CountHelpUse(program, c.kind), c.expected);
        EXPECT_EQ(program.drill.DeductionCount, c.expected == HelpCost::Deducted ? 4 : 3);
    }
}

TEST(CountHelpUse, EveryUseCounts) {
    Program program(Addition);
    program.settings.DeductAnswer = 'Y';
    // Three table lookups under DeductAnswer give three deductions: every use is charged, not only
    // the first.
    for (int use = 1; use <= 3; ++use) {
        CountHelpUse(program, HelpKind::Table);
    }
    EXPECT_EQ(program.drill.DeductionCount, 3);
}

}  // namespace
}  // namespace zotal
