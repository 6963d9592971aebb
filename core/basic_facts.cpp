/*
 * Lists every basic fact of the variant's operation and formats one fact as a line of the Table
 * help.
 */
#include "basic_facts.h"

#include "fixed_text.h"
#include "variant.h"

namespace zotal {

std::vector<BasicFact> BasicFacts(const Variant& variant) {
    const bool subtracts = variant.Subtracts();
    // Subtraction pairs each first number 0 to 20 with seconds up to itself, giving 231 facts;
    // addition pairs 0 to 10 with 0 to 10, giving 121 facts.
    const int last = subtracts ? 20 : 10;
    std::vector<BasicFact> facts;
    for (int a = 0; a <= last; ++a) {
        // A difference below zero is no basic fact.
        const int lastB = subtracts ? a : 10;
        for (int b = 0; b <= lastB; ++b) {
            facts.push_back({a, b, subtracts ? a - b : a + b});
        }
    }
    return facts;
}

std::string FactLine(const Variant& variant, const BasicFact& fact) {
    FixedText<40> line{};
    FormatText(line, variant.TableLineFormat, fact.first, fact.second, fact.result);
    return std::string(Text(line));
}

}  // namespace zotal
