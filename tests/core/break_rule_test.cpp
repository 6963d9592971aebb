#include <gtest/gtest.h>

#include <string>

#include "core/engine.h"

namespace zotal {
namespace {

TEST(BreakPlays, UnlessSwitchedOffOrInAnAdditionTest) {
    struct Case {
        const char* name;
        const Variant* variant;
        char noBreak;
        std::string_view playsIn;  // of the modes T, D, X, S, P
    };
    const Case cases[] = {
        {"SubtractionOn", &Subtraction, 'N', "TDXSP"},
        {"SubtractionOff", &Subtraction, 'Y', ""},
        {"AdditionOn", &Addition, 'N', "TDSP"},
        {"AdditionOff", &Addition, 'Y', ""},
        // Only 'Y' switches it off: no settings file leaves a zero byte.
        {"SubtractionNoFile", &Subtraction, '\0', "TDXSP"},
        {"AdditionLowerCase", &Addition, 'y', "TDSP"},
    };
    for (const Case& c : cases) {
        for (const char mode : std::string_view("TDXSP")) {
            SCOPED_TRACE(std::string(c.name) + " in mode " + mode);
            Program program(*c.variant);
            program.settings.NoBreak = c.noBreak;
            program.settings.Mode = mode;
            EXPECT_EQ(BreakPlays(program), c.playsIn.find(mode) != std::string_view::npos);
        }
    }
}

}  // namespace
}  // namespace zotal
