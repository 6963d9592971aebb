#include "column_work.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace zotal {

namespace {

// Ones first: 302 is {2, 0, 3}; 0 is {0}.
std::vector<int> DigitsOf(int64_t value) {
    std::vector<int> digits;
    digits.reserve(19);  // the most an int64_t has: one allocation
    do {
        digits.push_back(static_cast<int>(value % 10));
        value /= 10;
    } while (value > 0);
    return digits;
}

// Each row's digits as written, ones first; a row the problem does not have holds none.
std::array<std::vector<int>, RowCount> WrittenRows(const ColumnProblem& problem) {
    assert(problem.Top >= 0 && problem.Bottom >= 0 && problem.Third >= 0);
    std::array<std::vector<int>, RowCount> rows;
    rows[TopRow] = DigitsOf(problem.Top);
    rows[BottomRow] = DigitsOf(problem.Bottom);
    if (problem.operation == Operation::Addition && problem.Third != 0) {
        rows[ThirdRow] = DigitsOf(problem.Third);
    }
    return rows;
}

ColumnDigit DigitAt(const std::vector<int>& row, int place) {
    const auto index = static_cast<std::size_t>(place);
    if (index >= row.size()) {
        return {};
    }
    return {row[index], true};
}

// The borrows that reached the column take one each from its top digit; a 0 lends by `rule`.
// Returns the borrows it passes on to its left.
int Lend(ColumnStep& step, int borrows, ZeroLending rule) {
    int top = step.rows[TopRow].digit;
    int passed = 0;
    for (int k = 0; k < borrows; ++k) {
        if (top > 0) {
            --top;
            continue;
        }
        switch (rule) {
            case ZeroLending::TurnsNineAndPassesOn:
                top = 9;
                ++passed;
                break;
            case ZeroLending::TurnsNineAndStops:
                top = 9;
                break;
            case ZeroLending::PassesOver:
                ++passed;
                break;
        }
    }
    step.borrowsFromRight = borrows;
    step.topAfterLending = top;
    step.passedOn = passed > 0;
    return passed;
}

void Subtract(ColumnStep& step) {
    const int top = step.topAfterLending;
    const int bottom = step.rows[BottomRow].digit;
    if (top >= bottom) {
        WriteWithoutBorrow(step, top - bottom);
        return;
    }
    step.borrowed = true;
    step.lender = step.place + 1;
    step.working = top + 10;
    step.result = step.working - bottom;
}

void Add(ColumnStep& step, int carry) {
    step.carryIn = carry;
    int sum = carry;
    for (std::size_t row = 0; row < RowCount; ++row) {
        sum += step.rows[row].digit;
        step.sums[row] = sum;
    }
    if (step.leftmost) {
        step.result = sum;  // nothing on its left to carry into
        return;
    }
    step.result = sum % 10;
    step.carryOut = sum / 10;
}

int Widest(const std::array<std::vector<int>, RowCount>& rows) {
    std::size_t widest = 0;
    for (const std::vector<int>& row : rows) {
        widest = std::max(widest, row.size());
    }
    return static_cast<int>(widest);
}

}  // namespace

int WrittenPlaces(const ColumnProblem& problem) {
    return Widest(WrittenRows(problem));
}

ColumnWork WorkColumns(const ColumnProblem& problem, int places, const ColumnTwist& twist) {
    const std::array<std::vector<int>, RowCount> written = WrittenRows(problem);
    ColumnWork work;
    work.places = std::max(places, Widest(written));
    work.columns.reserve(static_cast<std::size_t>(work.places));

    // Subtraction: the borrows waiting to take one from each place. Addition: the carry.
    std::vector<int> waiting(static_cast<std::size_t>(work.places), 0);
    const auto passLeft = [&work, &waiting](int place, int borrows) {
        if (borrows == 0) {
            return;
        }
        if (place >= work.places) {
            work.ranOut = true;
            return;
        }
        waiting[static_cast<std::size_t>(place)] += borrows;
    };
    int carry = 0;

    for (int place = 0; place < work.places; ++place) {
        ColumnStep step;
        step.place = place;
        step.leftmost = place + 1 == work.places;
        for (std::size_t row = 0; row < RowCount; ++row) {
            step.rows[row] = DigitAt(written[row], place);
        }
        if (problem.operation == Operation::Subtraction) {
            const int reached = waiting[static_cast<std::size_t>(place)];
            passLeft(place + 1, Lend(step, reached, twist.zeroLending));
            Subtract(step);
        } else {
            Add(step, carry);
        }
        if (twist.column != nullptr) {
            twist.column(step, work);
        }
        if (step.borrowed && step.lender) {
            assert(*step.lender > place);
            passLeft(*step.lender, 1);
        }
        carry = step.carryOut;
        work.columns.push_back(step);
    }
    return work;
}

std::optional<int64_t> TypedAnswer(const ColumnWork& work) {
    if (work.ranOut) {
        return std::nullopt;
    }
    std::string text;
    for (auto column = work.columns.rbegin(); column != work.columns.rend(); ++column) {
        text += std::to_string(column->result);
    }
    return TypedNumber(text);
}

std::optional<int64_t> TypedNumber(std::string_view digits) {
    const auto first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) {
        return 0;
    }
    digits.remove_prefix(first);
    if (digits.size() > 18) {
        return std::nullopt;
    }
    return std::stoll(std::string(digits));
}

void WriteWithoutBorrow(ColumnStep& step, int result) {
    step.borrowed = false;
    step.lender.reset();
    step.working = step.topAfterLending;
    step.result = result;
}

}  // namespace zotal
