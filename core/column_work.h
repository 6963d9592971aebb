#pragma once

// The written column work of one problem, as a person works it on paper: column by column from
// the ones leftward, each column's digits, the borrow it takes (with the chain that borrow runs
// through 0s on its left) or the carry it makes, the working numbers, and what is written under
// it. The place-value views draw these steps; each faulty procedure (buggy_procedures.h) is a
// change to them. It types nothing and sets no mark: the borrow and carry key of the answer
// entry keeps its own rule (answer_entry.h).
//
// 503 - 148, worked right:
//   ones      3 - 8: borrows, working 13, writes 5
//   tens      0, reached by the ones' borrow: turns 9 and passes it on; 9 - 4, writes 5
//   hundreds  5, reached by the tens' borrow: 4; 4 - 1, writes 3
// 48 + 27 + 19, worked right:
//   ones      sums 8, 15, 24: writes 4, carries 2
//   tens      carry 2, sums 6, 8, 9: the leftmost column writes its whole sum, 9

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "variant.h"

namespace zotal {

// The one problem worked. `Third` 0 means there is no third row (the 2-row levels and
// subtraction), as in the problem table. Operands are not negative.
struct ColumnProblem {
    Operation operation = Operation::Subtraction;
    int64_t Top = 0;
    int64_t Bottom = 0;
    int64_t Third = 0;
};

inline constexpr std::size_t TopRow = 0;
inline constexpr std::size_t BottomRow = 1;
inline constexpr std::size_t ThirdRow = 2;
inline constexpr std::size_t RowCount = 3;

// One row's digit in one column. A place the operand does not have is empty, not 0: in 302 - 57
// the hundreds column has a 3 on top and nothing below. An empty place counts as 0.
struct ColumnDigit {
    int digit = 0;
    bool written = false;
};

struct ColumnStep {
    int place = 0;                             // 0 the ones, 1 the tens ...
    bool leftmost = false;                     // the last column worked
    std::array<ColumnDigit, RowCount> rows{};  // subtraction leaves the third row empty

    // Subtraction.
    int borrowsFromRight = 0;  // borrows that reached this column's top digit; worked right, 0 or 1
    int topAfterLending = 0;   // the top digit after them
    bool passedOn = false;     // a borrow went on through this column to its left (a 0 lending)
    bool borrowed = false;     // this column took ten from its left
    // The place that ten is taken from: worked right, the next one left. None: the borrow
    // lowers no digit.
    std::optional<int> lender;
    // The number the bottom digit is taken from: topAfterLending, + 10 if borrowed.
    int working = 0;

    // Addition.
    int carryIn = 0;
    std::array<int, RowCount> sums{};  // the running sum after each row, starting from carryIn
    int carryOut = 0;                  // the leftmost column writes its carry instead

    // What is written under the column: one digit, or where the column writes its whole sum
    // (worked right, the leftmost column of an addition), that sum.
    int result = 0;
};

struct ColumnWork {
    int places = 0;
    std::vector<ColumnStep> columns;  // the ones first
    // A borrow found no digit left to take from: the work ends without an answer.
    bool ranOut = false;
};

// How a 0 in the top row lends when a borrow reaches it.
enum class ZeroLending {
    TurnsNineAndPassesOn,  // the right way
    TurnsNineAndStops,
    PassesOver,  // stays 0; the borrow lowers the next digit on the left
};

// A faulty procedure, as changes to the right work. `column` runs on each column once it has
// been worked right, and may change what that column decides: in subtraction `borrowed`,
// `lender`, `working` and `result`; in addition `carryOut` and `result`. `before` holds the
// columns on its right. A lender must be a place on the column's left.
struct ColumnTwist {
    ZeroLending zeroLending = ZeroLending::TurnsNineAndPassesOn;
    void (*column)(ColumnStep& step, const ColumnWork& before) = nullptr;
};

inline constexpr ColumnTwist RightWork{};

// The places the operands are written in: the digits of the longest one.
int WrittenPlaces(const ColumnProblem& problem);

// Works `places` columns from the ones leftward, never fewer than WrittenPlaces: the views work
// the level's columns (1000 - 999 on four places writes 0001), the procedures the digits as
// written.
ColumnWork WorkColumns(const ColumnProblem& problem, int places,
                       const ColumnTwist& twist = RightWork);

// The number typed from what the columns wrote, read from the leftmost: a leading 0 vanishes,
// as it does in the entry. Nullopt when the work ran out or the number would not fit in 18
// digits.
std::optional<int64_t> TypedAnswer(const ColumnWork& work);

// Decimal digits as the entry shows them once typed: leading 0s vanish. Nullopt past 18 digits.
std::optional<int64_t> TypedNumber(std::string_view digits);

// For twists: the column writes `result` and takes no ten from its left.
void WriteWithoutBorrow(ColumnStep& step, int result);

}  // namespace zotal
