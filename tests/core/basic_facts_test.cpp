/*
 * Tests that BasicFacts lists every fact of a variant in order and that FactLine writes each one
 * as a fixed-width line. Subtraction's 231 facts are every a - b with 0 ≤ b ≤ a ≤ 20, that is 1 +
 * 2 + ... + 21; Addition's 121 are every a + b with both from 0 to 10, 11 × 11.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/engine.h"

namespace zotal {
namespace {

TEST(BasicFacts, ListsEveryFactOfTheVariantInReadingOrder) {
    struct Case {
        const char* name;
        const Variant* variant;
        std::size_t count;
        std::vector<std::pair<std::size_t, const char*>> lines;  // line (from 1), text
    };
    const Case cases[] = {
        {"Subtraction",
         &Subtraction,
         231,
         {{1, "  0 -   0 =   0  "},
          {2, "  1 -   0 =   1  "},
          {3, "  1 -   1 =   0  "},
          {21, "  5 -   5 =   0  "},
          {22, "  6 -   0 =   6  "},
          {231, " 20 -  20 =   0  "}}},
        {"Addition",
         &Addition,
         121,
         {{1, "  0 +   0 =   0  "},
          {11, "  0 +  10 =  10  "},
          {12, "  1 +   0 =   1  "},
          {121, " 10 +  10 =  20  "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<BasicFact> facts = BasicFacts(*c.variant);
        ASSERT_EQ(facts.size(), c.count);
        for (const auto& [line, text] : c.lines) {
            // Lines are counted from 1 and facts from 0, hence line - 1.
            EXPECT_EQ(FactLine(*c.variant, facts[line - 1]), text) << line;
        }
        for (std::size_t i = 0; i < facts.size(); ++i) {
            const BasicFact& f = facts[i];
            const int expected = c.variant->Subtracts() ? f.first - f.second : f.first + f.second;
            EXPECT_EQ(f.result, expected) << i;
            EXPECT_GE(f.result, 0) << i;
            if (i > 0) {
                // The list sorts its lines: their text must keep the order of the facts.
                const BasicFact& before = facts[i - 1];
                // Numbers are right-aligned in three places, so "  9" sorts before " 10" as text
                // just as 9 comes before 10.
                EXPECT_LT(std::pair(before.first, before.second), std::pair(f.first, f.second));
                EXPECT_LT(FactLine(*c.variant, before), FactLine(*c.variant, f)) << i;
            }
        }
    }
}

}  // namespace
}  // namespace zotal
