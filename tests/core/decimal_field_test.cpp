/*
 * Checks that ParseDecimalField reads a field the way atoi would: leading blanks or a tab, an
 * optional sign, then digits up to the first other character or zero byte. Unlike atoi, it returns
 * nullopt when no digit follows, so an empty or blank field is told apart from "   0".
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "core/engine.h"

namespace zotal {
namespace {

TEST(ParseDecimalField, ReadsAsAtoiButTellsAnEmptyFieldApart) {
    using namespace std::string_view_literals;
    struct Case {
        const char* name;
        std::string_view field;
        std::optional<int32_t> expected;
    };
    // The sv literals keep embedded zero bytes, so "4\0 5" is four characters long, and the parse
    // must stop at the zero byte rather than read on to the 5.
    const Case cases[] = {
        {"RightAligned", "  47"sv, 47},
        {"Full", "9999"sv, 9999},
        {"Zero", "   0"sv, 0},
        {"Minus", "-1"sv, -1},
        {"Plus", "+3"sv, 3},
        {"TabBefore", "\t7"sv, 7},
        {"StopsAtTheFirstOther", "1x2"sv, 1},
        {"StopsAtAZeroByte", "4\0 5"sv, 4},
        {"TrailingBlanks", "12  "sv, 12},
        {"Empty", ""sv, std::nullopt},
        {"Blanks", "    "sv, std::nullopt},
        {"ZeroBytes", "\0\0"sv, std::nullopt},
        {"Letters", "ab"sv, std::nullopt},
        {"SignAlone", " -"sv, std::nullopt},
        {"BlankAfterTheSign", "- 5"sv, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseDecimalField(c.field), c.expected);
    }
}

}  // namespace
}  // namespace zotal
