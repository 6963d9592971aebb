/*
 * Keeps one table entry per faulty procedure, in the enum's order, pairing its stable id and
 * teacher sentence with the operations it applies to and a ColumnTwist for the column work. Most
 * twists keep the TurnsNineAndPassesOn zero lending and add a function that alters each column
 * after it was worked right. Two change only how a 0 lends, and reversed digits keeps the right
 * work and reverses the typed result. ProcedureAnswer checks the operation and that the problem is
 * posed, runs WorkColumns with the twist and reads the number through TypedAnswer. A compile-time
 * check keeps the table indexable by the enum value.
 */
#include "buggy_procedures.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "translatable.h"

namespace zotal {

namespace {

// The changes to the right column work. Each runs on a column already worked right; the
// subtraction ones look at the digits as written, so a 0 turned 9 by a borrow is still a 0.

bool HasBottom(const ColumnStep& s) {
    // A column the bottom number does not reach is unwritten, so the twists that test it leave
    // such columns as worked right.
    return s.rows[BottomRow].written;
}

bool TopWrittenZero(const ColumnStep& s) {
    return s.rows[TopRow].written && s.rows[TopRow].digit == 0;
}

void TakeSmallerFromLarger(ColumnStep& s, const ColumnWork&) {
    if (HasBottom(s)) {
        // Uses the top digit after lending to the right: in 52 - 37 the ones column writes |2 - 7|
        // = 5.
        WriteWithoutBorrow(s, std::abs(s.topAfterLending - s.rows[BottomRow].digit));
    }
}

void BorrowFromNowhere(ColumnStep& s, const ColumnWork&) {
    // With no lender, no digit to the left is lowered for this column's borrow.
    s.lender.reset();
}

void ZeroMinusNWritesN(ColumnStep& s, const ColumnWork&) {
    // In 40 - 17 the ones column writes 7.
    if (TopWrittenZero(s) && HasBottom(s)) {
        WriteWithoutBorrow(s, s.rows[BottomRow].digit);
    }
}

void ZeroMinusNWritesZero(ColumnStep& s, const ColumnWork&) {
    if (TopWrittenZero(s) && HasBottom(s)) {
        WriteWithoutBorrow(s, 0);
    }
}

void NMinusZeroWritesZero(ColumnStep& s, const ColumnWork&) {
    // Tests the written bottom digit, so 35 - 20 writes 0 in the ones column.
    if (HasBottom(s) && s.rows[BottomRow].digit == 0) {
        WriteWithoutBorrow(s, 0);
    }
}

// A top digit lowered to 0 by lending was a written 1: worked right, a written 0 turns 9 and no
// column lends twice.
void LentToZeroWritesBottom(ColumnStep& s, const ColumnWork&) {
    // The column must have lent to its right and now hold 0 without being a written 0.
    if (s.borrowsFromRight > 0 && s.topAfterLending == 0 && !TopWrittenZero(s) && HasBottom(s)) {
        WriteWithoutBorrow(s, s.rows[BottomRow].digit);
    }
}

void SmallerFromLargerAfterFirstBorrow(ColumnStep& s, const ColumnWork& before) {
    // Fires in a borrowing column only when some column of `before` borrowed, and then writes the
    // bottom digit minus the lowered top digit.
    const bool borrowedBefore = std::any_of(before.columns.begin(), before.columns.end(),
                                            [](const ColumnStep& c) { return c.borrowed; });
    if (borrowedBefore && s.borrowed) {
        WriteWithoutBorrow(s, s.rows[BottomRow].digit - s.topAfterLending);
    }
}

// The column next to the leftmost lends from it in the right work too; the leftmost itself
// keeps its own lender, so a borrow there runs out as it does worked right.
void BorrowFromLeftmostDigit(ColumnStep& s, const ColumnWork& before) {
    // Places count from 0 at the ones, so in 502 - 37 the ones column's borrow is taken from the
    // 5, not from the 0.
    const int leftmost = before.places - 1;
    if (s.borrowed && leftmost > s.place) {
        s.lender = leftmost;
    }
}

void EqualWrittenDigitsWriteZero(ColumnStep& s, const ColumnWork&) {
    // Compares the digits as written: in 432 - 38 the tens column writes 0, though lending has
    // lowered its 3 to 2.
    if (s.rows[TopRow].written && HasBottom(s) && s.rows[TopRow].digit == s.rows[BottomRow].digit) {
        WriteWithoutBorrow(s, 0);
    }
}

void CarryNothing(ColumnStep& s, const ColumnWork&) {
    // The column keeps the ones digit the right work wrote.
    s.carryOut = 0;
}

void WriteWholeSum(ColumnStep& s, const ColumnWork&) {
    // sums.back() is the column's whole sum, so 47 + 38 writes 15 under the ones and 7 under the
    // tens, giving 715.
    s.result = s.sums.back();
    s.carryOut = 0;
}

void CarryOne(ColumnStep& s, const ColumnWork&) {
    // Matters only with three addends: 9 + 9 + 9 carries 1 instead of 2.
    s.carryOut = std::min(s.carryOut, 1);
}

void DropLastCarry(ColumnStep& s, const ColumnWork&) {
    if (s.leftmost) {
        // In 75 + 48 the tens column sums 12 and writes only 2, so the answer is 23.
        s.result = s.sums.back() % 10;
    }
}

// With no carry in there is nothing to double.
void AddCarryTwice(ColumnStep& s, const ColumnWork&) {
    if (s.carryIn == 0) {
        return;
    }
    // Adds the carry to every entry of sums, then writes and carries as the right work does, with
    // the leftmost column keeping its whole sum.
    for (int& sum : s.sums) {
        sum += s.carryIn;
    }
    const int sum = s.sums.back();
    s.result = s.leftmost ? sum : sum % 10;
    s.carryOut = s.leftmost ? 0 : sum / 10;
}

struct Facts {
    Procedure procedure;
    std::string_view id;
    std::string_view description;
    bool subtraction;
    bool addition;
    ColumnTwist twist;
    // The answer worked right, its digits typed in reverse order.
    bool typedReversed = false;
};

// Pairs a column function with the zero lending the right work uses.
constexpr ColumnTwist Twist(void (*column)(ColumnStep&, const ColumnWork&)) {
    return ColumnTwist{ZeroLending::TurnsNineAndPassesOn, column};
}

constexpr std::array<Facts, AllProcedures.size()> Table{{
    {Procedure::SmallerFromLarger, "smaller-from-larger",
     Translatable("Procedures",
                  "Takes the smaller digit from the larger in each column instead of borrowing."),
     true, false, Twist(TakeSmallerFromLarger)},
    {Procedure::BorrowNoDecrement, "borrow-no-decrement",
     Translatable("Procedures",
                  "Borrows ten for a column but does not lower the digit on its left."),
     true, false, Twist(BorrowFromNowhere)},
    {Procedure::StopBorrowAtZero, "stop-borrow-at-zero",
     Translatable(
         "Procedures",
         "When borrowing from a 0, changes the 0 to 9 but does not lower the digit to its left."),
     true, false, ColumnTwist{ZeroLending::TurnsNineAndStops, nullptr}},
    {Procedure::ZeroMinusNIsN, "zero-minus-n-is-n",
     Translatable("Procedures",
                  "Writes the bottom digit whenever the top digit is 0, instead of borrowing."),
     true, false, Twist(ZeroMinusNWritesN)},
    {Procedure::NMinusZeroIsZero, "n-minus-zero-is-zero",
     Translatable("Procedures",
                  "Writes 0 in every column that has a 0 below, as if taking away 0 left nothing."),
     true, false, Twist(NMinusZeroWritesZero)},
    {Procedure::ZeroMinusNIsZero, "zero-minus-n-is-zero",
     Translatable("Procedures", "Writes 0 whenever the top digit is 0, instead of borrowing."),
     true, false, Twist(ZeroMinusNWritesZero)},
    {Procedure::BorrowAcrossZero, "borrow-across-zero",
     Translatable("Procedures",
                  "When borrowing from a 0, skips it and lowers the next digit to the left, "
                  "leaving the 0 as "
                  "it is."),
     true, false, ColumnTwist{ZeroLending::PassesOver, nullptr}},
    {Procedure::NoCarry, "no-carry",
     Translatable(
         "Procedures",
         "Writes only the ones of each column's sum and never carries the ten to the next column."),
     false, true, Twist(CarryNothing)},
    {Procedure::CarryWritten, "carry-written",
     Translatable("Procedures",
                  "Writes each column's whole sum under it instead of carrying the ten."),
     false, true, Twist(WriteWholeSum)},
    {Procedure::CarryAlwaysOne, "carry-always-one",
     Translatable("Procedures", "Always carries 1, even when a column adds up to 20 or more."),
     false, true, Twist(CarryOne)},
    {Procedure::ReversedDigits, "reversed-digits",
     Translatable("Procedures",
                  "Works out the right answer but types its digits in reverse order."),
     true, true, RightWork, true},
    {Procedure::ZeroMinusNIsNAfterBorrow, "zero-minus-n-is-n-after-borrow",
     Translatable(
         "Procedures",
         "Writes the bottom digit in a column whose top digit became 0 when it was borrowed from, "
         "instead of borrowing again."),
     true, false, Twist(LentToZeroWritesBottom)},
    {Procedure::BorrowOnceThenSmallerFromLarger, "borrow-once-then-smaller-from-larger",
     Translatable(
         "Procedures",
         "Borrows right in the first column that needs it, then takes the smaller digit from the "
         "larger in every later column that needs a borrow."),
     true, false, Twist(SmallerFromLargerAfterFirstBorrow)},
    {Procedure::BorrowFromLeftmost, "borrow-from-leftmost",
     Translatable("Procedures",
                  "Takes every borrowed ten from the leftmost digit of the top number instead of "
                  "from the next "
                  "digit on the left."),
     true, false, Twist(BorrowFromLeftmostDigit)},
    {Procedure::EqualDigitsWriteZero, "equal-digits-write-zero",
     Translatable(
         "Procedures",
         "Writes 0 in a column whose top and bottom digits are the same, even when a borrow has "
         "lowered the top digit, instead of borrowing."),
     true, false, Twist(EqualWrittenDigitsWriteZero)},
    {Procedure::LastCarryDropped, "last-carry-dropped",
     Translatable("Procedures",
                  "Carries right between columns but leaves out the last carry, writing only the "
                  "ones of the "
                  "leftmost column's sum."),
     false, true, Twist(DropLastCarry)},
    {Procedure::CarryAddedTwice, "carry-added-twice",
     Translatable("Procedures", "Adds each carry twice in the column it is carried to."), false,
     true, Twist(AddCarryTwice)},
}};

// Both the table order and the enum's values 0 to 16 are checked, so a new procedure must enter
// the enum, AllProcedures and this table at the same position.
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

const Facts& FactsOf(Procedure procedure) {
    return Table[static_cast<std::size_t>(procedure)];
}

std::optional<int64_t> Reversed(int64_t value) {
    // A right answer of 120 reverses to "021", which TypedNumber reads as the typed number.
    std::string text = std::to_string(value);
    std::reverse(text.begin(), text.end());
    return TypedNumber(text);
}

bool Posed(const ColumnProblem& p) {
    // Third is checked for subtraction too, and in addition any Top and Bottom are posed.
    if (p.Top < 0 || p.Bottom < 0 || p.Third < 0) {
        return false;
    }
    return p.operation == Operation::Addition || p.Top >= p.Bottom;
}

// The digits as written (no more places than they take), changed by `twist`.
std::optional<int64_t> Worked(const ColumnProblem& problem, const ColumnTwist& twist) {
    return TypedAnswer(WorkColumns(problem, 0, twist));
}

}  // namespace

std::string_view ProcedureId(Procedure procedure) {
    return FactsOf(procedure).id;
}

std::optional<Procedure> ProcedureFromId(std::string_view id) {
    // Linear search; an id not in the table gives nullopt.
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
    // ReversedDigits has both flags set, so it applies to either operation.
    return operation == Operation::Subtraction ? facts.subtraction : facts.addition;
}

std::optional<int64_t> RightAnswer(const ColumnProblem& problem) {
    if (!Posed(problem)) {
        return std::nullopt;
    }
    if (problem.operation == Operation::Subtraction) {
        // Both operands are non-negative and Top is at least Bottom, so the difference cannot
        // overflow.
        return problem.Top - problem.Bottom;
    }
    // Through the columns, so that operands too long to add in 64 bits give nullopt too.
    return Worked(problem, RightWork);
}

std::optional<int64_t> ProcedureAnswer(Procedure procedure, const ColumnProblem& problem) {
    if (!AppliesTo(procedure, problem.operation) || !Posed(problem)) {
        return std::nullopt;
    }
    const Facts& facts = FactsOf(procedure);
    // A problem without a right answer has no reversed one either.
    if (facts.typedReversed) {
        const std::optional<int64_t> right = RightAnswer(problem);
        return right ? Reversed(*right) : std::nullopt;
    }
    return Worked(problem, facts.twist);
}

}  // namespace zotal
