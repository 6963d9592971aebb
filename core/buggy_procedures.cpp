#include "buggy_procedures.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace zotal {

namespace {

struct Facts {
    Procedure procedure;
    std::string_view id;
    std::string_view description;
    bool subtraction;
    bool addition;
};

constexpr std::array<Facts, AllProcedures.size()> Table{{
    {Procedure::SmallerFromLarger, "smaller-from-larger",
     "Takes the smaller digit from the larger in each column instead of borrowing.", true, false},
    {Procedure::BorrowNoDecrement, "borrow-no-decrement",
     "Borrows ten for a column but does not lower the digit on its left.", true, false},
    {Procedure::StopBorrowAtZero, "stop-borrow-at-zero",
     "When borrowing from a 0, changes the 0 to 9 but does not lower the digit to its left.", true,
     false},
    {Procedure::ZeroMinusNIsN, "zero-minus-n-is-n",
     "Writes the bottom digit whenever the top digit is 0, instead of borrowing.", true, false},
    {Procedure::NMinusZeroIsZero, "n-minus-zero-is-zero",
     "Writes 0 in every column that has a 0 below, as if taking away 0 left nothing.", true, false},
    {Procedure::ZeroMinusNIsZero, "zero-minus-n-is-zero",
     "Writes 0 whenever the top digit is 0, instead of borrowing.", true, false},
    {Procedure::BorrowAcrossZero, "borrow-across-zero",
     "When borrowing from a 0, skips it and lowers the next digit to the left, leaving the 0 as "
     "it is.",
     true, false},
    {Procedure::NoCarry, "no-carry",
     "Writes only the ones of each column's sum and never carries the ten to the next column.",
     false, true},
    {Procedure::CarryWritten, "carry-written",
     "Writes each column's whole sum under it instead of carrying the ten.", false, true},
    {Procedure::CarryAlwaysOne, "carry-always-one",
     "Always carries 1, even when a column adds up to 20 or more.", false, true},
    {Procedure::ReversedDigits, "reversed-digits",
     "Works out the right answer but types its digits in reverse order.", true, true},
}};

constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < Table.size(); ++i) {
        if (Table[i].procedure != AllProcedures[i] ||
            static_cast<std::size_t>(AllProcedures[i]) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InEnumOrder(), "the table is looked up by the enum's value");

// nullopt: the right procedure.
using Twist = std::optional<Procedure>;

const Facts& FactsOf(Procedure procedure) {
    return Table[static_cast<std::size_t>(procedure)];
}

// Ones first: 302 is {2, 0, 3}; 0 is {0}.
std::vector<int> DigitsOf(int64_t value) {
    std::vector<int> digits;
    do {
        digits.push_back(static_cast<int>(value % 10));
        value /= 10;
    } while (value > 0);
    return digits;
}

// The column texts from the leftmost column to the ones, read as the number typed.
std::optional<int64_t> Typed(const std::vector<std::string>& columnsOnesFirst) {
    std::string text;
    for (auto it = columnsOnesFirst.rbegin(); it != columnsOnesFirst.rend(); ++it) {
        text += *it;
    }
    const auto first = text.find_first_not_of('0');
    if (first == std::string::npos) {
        return 0;
    }
    text.erase(0, first);
    if (text.size() > 18) {
        return std::nullopt;
    }
    return std::stoll(text);
}

std::optional<int64_t> Reversed(int64_t value) {
    std::string text = std::to_string(value);
    std::reverse(text.begin(), text.end());
    return Typed({text});
}

// The written subtraction with one procedure's twist. Each column's top digit is the written
// one lowered by any borrow that reached it; a column whose bottom place is empty brings its top
// digit down as it stands.
std::optional<int64_t> Subtract(Twist procedure, int64_t top, int64_t bottom) {
    const std::vector<int> written = DigitsOf(top);
    const std::vector<int> below = DigitsOf(bottom);
    if (below.size() > written.size()) {
        return std::nullopt;
    }
    std::vector<int> current = written;
    std::vector<std::string> columns;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const int t = current[i];
        if (i >= below.size()) {
            columns.push_back(std::to_string(t));
            continue;
        }
        const int b = below[i];
        if (procedure == Procedure::SmallerFromLarger) {
            columns.push_back(std::to_string(std::abs(t - b)));
            continue;
        }
        if (procedure == Procedure::ZeroMinusNIsN && written[i] == 0) {
            columns.push_back(std::to_string(b));
            continue;
        }
        if (procedure == Procedure::ZeroMinusNIsZero && written[i] == 0) {
            columns.push_back("0");
            continue;
        }
        if (procedure == Procedure::NMinusZeroIsZero && b == 0) {
            columns.push_back("0");
            continue;
        }
        if (t >= b) {
            columns.push_back(std::to_string(t - b));
            continue;
        }
        columns.push_back(std::to_string(t + 10 - b));
        if (procedure == Procedure::BorrowNoDecrement) {
            continue;
        }
        // Lower the digit on the left; a 0 there becomes 9 and passes the borrow on.
        std::size_t j = i + 1;
        for (;; ++j) {
            if (j >= written.size()) {
                return std::nullopt;  // nothing left to borrow from
            }
            if (current[j] > 0) {
                --current[j];
                break;
            }
            if (procedure == Procedure::BorrowAcrossZero) {
                continue;
            }
            current[j] = 9;
            if (procedure == Procedure::StopBorrowAtZero) {
                break;
            }
        }
    }
    return Typed(columns);
}

// The written addition with one procedure's twist. The leftmost column's sum is written whole,
// as in the right procedure: there is no column left to carry into.
std::optional<int64_t> Add(Twist procedure, const std::vector<int64_t>& addends) {
    std::vector<std::vector<int>> rows;
    std::size_t width = 0;
    for (const int64_t addend : addends) {
        rows.push_back(DigitsOf(addend));
        width = std::max(width, rows.back().size());
    }
    std::vector<std::string> columns;
    int carry = 0;
    for (std::size_t i = 0; i < width; ++i) {
        int sum = carry;
        for (const auto& row : rows) {
            sum += i < row.size() ? row[i] : 0;
        }
        const bool last = i + 1 == width;
        if (last || procedure == Procedure::CarryWritten) {
            columns.push_back(std::to_string(sum));
            carry = 0;
            continue;
        }
        columns.push_back(std::to_string(sum % 10));
        if (procedure == Procedure::NoCarry) {
            carry = 0;
        } else if (procedure == Procedure::CarryAlwaysOne) {
            carry = sum >= 10 ? 1 : 0;
        } else {
            carry = sum / 10;
        }
    }
    return Typed(columns);
}

bool Posed(const ColumnProblem& p) {
    if (p.Top < 0 || p.Bottom < 0 || p.Third < 0) {
        return false;
    }
    return p.operation == Operation::Addition || p.Top >= p.Bottom;
}

std::vector<int64_t> Addends(const ColumnProblem& p) {
    std::vector<int64_t> addends{p.Top, p.Bottom};
    if (p.Third != 0) {
        addends.push_back(p.Third);
    }
    return addends;
}

}  // namespace

std::string_view ProcedureId(Procedure procedure) {
    return FactsOf(procedure).id;
}

std::optional<Procedure> ProcedureFromId(std::string_view id) {
    for (const Facts& facts : Table) {
        if (facts.id == id) {
            return facts.procedure;
        }
    }
    return std::nullopt;
}

std::string_view ProcedureDescription(Procedure procedure) {
    return FactsOf(procedure).description;
}

bool AppliesTo(Procedure procedure, Operation operation) {
    const Facts& facts = FactsOf(procedure);
    return operation == Operation::Subtraction ? facts.subtraction : facts.addition;
}

std::optional<int64_t> RightAnswer(const ColumnProblem& problem) {
    if (!Posed(problem)) {
        return std::nullopt;
    }
    if (problem.operation == Operation::Subtraction) {
        return problem.Top - problem.Bottom;
    }
    // Through the columns, so that operands too long to add in 64 bits give nullopt too.
    return Add(std::nullopt, Addends(problem));
}

std::optional<int64_t> ProcedureAnswer(Procedure procedure, const ColumnProblem& problem) {
    if (!AppliesTo(procedure, problem.operation) || !Posed(problem)) {
        return std::nullopt;
    }
    if (procedure == Procedure::ReversedDigits) {
        const std::optional<int64_t> right = RightAnswer(problem);
        return right ? Reversed(*right) : std::nullopt;
    }
    if (problem.operation == Operation::Subtraction) {
        return Subtract(procedure, problem.Top, problem.Bottom);
    }
    return Add(procedure, Addends(problem));
}

}  // namespace zotal
