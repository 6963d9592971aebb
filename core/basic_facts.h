#pragma once

// The table of basic facts the Table help lists: every subtraction of numbers up to 20, or every
// addition of addends up to 10, in reading order (by the first number, then the second), each as
// the line the list shows. It does not show them.

#include <string>
#include <vector>

namespace zotal {

struct Variant;

struct BasicFact {
    int first = 0;
    int second = 0;
    int result = 0;
};

std::vector<BasicFact> BasicFacts(const Variant& variant);

// The fact in the variant's line format; fixed fields make a sorted list keep reading order.
std::string FactLine(const Variant& variant, const BasicFact& fact);

}  // namespace zotal
