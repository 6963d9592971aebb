#include <gtest/gtest.h>

#include "core/engine.h"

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

}  // namespace
}  // namespace zotal
