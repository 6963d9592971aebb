#include <gtest/gtest.h>

#include "core/engine.h"
#include "harness.h"

namespace zotal {
namespace {

TEST(ShowRightAnswer, HoldsTheProblemWithItsResultInFourPlaces) {
    struct Case {
        const char* name;
        int32_t result;
        const char* text;
    };
    const Case cases[] = {
        {"Zero", 0, "   0"},
        {"OneDigit", 7, "   7"},
        {"FourDigits", 9999, "9999"},
        {"ThreeRowSum", 297, " 297"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program(Addition);
        program.drill.Current = 2;
        program.drill.Problems[2].Result = c.result;
        program.drill.AdvancePending = 'n';
        ShowRightAnswer(program);
        EXPECT_EQ(program.drill.AdvancePending, 'y');
        EXPECT_EQ(Text(program.drill.CorrectText), c.text);
    }
}

// Whatever puts a new problem on screen without the command handler's move-on leaves nothing of
// a finished one: the answer shown after a wrong answer or the Answer help, a picture to erase.
TEST(ClearFinishedProblem, ANewSetAndAWorksheetReadStartClean) {
    struct Case {
        const char* name;
        void (*start)(Program&);
    };
    const Case cases[] = {
        {"NewSet", [](Program& p) { GenerateProblemSet(p); }},
        {"WorksheetRead", [](Program& p) { ReadProblemFile(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Harness h(Subtraction);
        testing::TempFolder folder;
        h.program.dataFolder = folder.path();
        GenerateProblemSet(h.program);
        ShowRightAnswer(h.program);
        h.program.drill.PictureShown = 'y';
        c.start(h.program);
        EXPECT_EQ(h.program.drill.AdvancePending, 'n');
        EXPECT_EQ(h.program.drill.PictureShown, 'n');
    }
}

}  // namespace
}  // namespace zotal
