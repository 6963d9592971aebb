#pragma once

// The faulty written procedures a child may follow instead of the right one. Each is a change to
// the right column work (column_work.h), worked on the digits as written, and gives the number
// the child would type: a leading 0 vanishes, as it does in the entry. It names and runs
// procedures only; matching them to a child's answers is the detective's (detective.h).
//
// A place an operand does not have is empty, not 0: in 302 - 57 the hundreds column has a 3 on
// top and nothing below, so no procedure that reacts to a 0 below fires there.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "column_work.h"
#include "variant.h"

namespace zotal {

// The ids stand in the report's text and in its --summary lines, which scripts read: never rename
// one. The values index the procedure table and order ties among the detective's candidates: a
// new procedure goes at the end, whatever its operation.
enum class Procedure {
    // Subtraction
    SmallerFromLarger,
    BorrowNoDecrement,
    StopBorrowAtZero,
    ZeroMinusNIsN,
    NMinusZeroIsZero,
    ZeroMinusNIsZero,
    BorrowAcrossZero,
    // Addition
    NoCarry,
    CarryWritten,
    CarryAlwaysOne,
    // Both
    ReversedDigits,
    // Subtraction
    ZeroMinusNIsNAfterBorrow,
    BorrowOnceThenSmallerFromLarger,
    BorrowFromLeftmost,
    EqualDigitsWriteZero,
    // Addition
    LastCarryDropped,
    CarryAddedTwice,
};

inline constexpr std::array<Procedure, 17> AllProcedures{
    Procedure::SmallerFromLarger,
    Procedure::BorrowNoDecrement,
    Procedure::StopBorrowAtZero,
    Procedure::ZeroMinusNIsN,
    Procedure::NMinusZeroIsZero,
    Procedure::ZeroMinusNIsZero,
    Procedure::BorrowAcrossZero,
    Procedure::NoCarry,
    Procedure::CarryWritten,
    Procedure::CarryAlwaysOne,
    Procedure::ReversedDigits,
    Procedure::ZeroMinusNIsNAfterBorrow,
    Procedure::BorrowOnceThenSmallerFromLarger,
    Procedure::BorrowFromLeftmost,
    Procedure::EqualDigitsWriteZero,
    Procedure::LastCarryDropped,
    Procedure::CarryAddedTwice,
};

// "smaller-from-larger", as the report prints it.
std::string_view ProcedureId(Procedure procedure);
std::optional<Procedure> ProcedureFromId(std::string_view id);

// One plain sentence for a teacher, ending with a full stop.
std::string_view ProcedureDescription(Procedure procedure);

bool AppliesTo(Procedure procedure, Operation operation);

// The right answer, or nullopt for a problem the programs never pose (a negative operand, or
// in subtraction a Top below Bottom).
std::optional<int64_t> RightAnswer(const ColumnProblem& problem);

// What a child following `procedure` types, or nullopt when the procedure does not apply to the
// problem's operation, the problem is not one the programs pose, its borrow finds no digit left to
// take from, or the answer would not fit in 18 digits. It may equal the right answer: most
// procedures go wrong only on some problems.
std::optional<int64_t> ProcedureAnswer(Procedure procedure, const ColumnProblem& problem);

}  // namespace zotal
