/*
 * Checks the buggy procedures against answers worked by hand. Each subtraction and addition row
 * gives a problem, its right answer and what each listed procedure writes for it. Every procedure
 * that AppliesTo leaves out for the operation must give no answer at all. Further tests require
 * nullopt for problems no worksheet poses and for answers too long for int64_t. They also require
 * that procedure ids are distinct lower-case hyphenated words that ProcedureFromId maps back, each
 * with a one-sentence description.
 */
#include "core/buggy_procedures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace zotal {
namespace {

// Marks "no answer" in the int64_t tables, which cannot hold std::nullopt; -1 is free for this
// because every expected answer in them is zero or more.
constexpr int64_t None = -1;

// Turns a table entry into what ProcedureAnswer returns: Expected(None) is std::nullopt and
// Expected(36) holds 36, so EXPECT_EQ compares optionals on both sides.
std::optional<int64_t> Expected(int64_t value) {
    return value == None ? std::nullopt : std::optional<int64_t>(value);
}

// Each answer worked by hand, column by column.
TEST(ProcedureAnswer, Subtraction) {
    struct Row {
        const char* name;
        int64_t top;
        int64_t bottom;
        int64_t right;
        std::array<int64_t, 12> answers;  // in the order of `procedures` below
    };
    // The i-th entry of each row's answers belongs to procedures[i], and the short labels above
    // the rows follow the same order, so reordering here means reordering every row.
    constexpr std::array<Procedure, 12> procedures{
        Procedure::SmallerFromLarger,        Procedure::BorrowNoDecrement,
        Procedure::StopBorrowAtZero,         Procedure::ZeroMinusNIsN,
        Procedure::NMinusZeroIsZero,         Procedure::ZeroMinusNIsZero,
        Procedure::BorrowAcrossZero,         Procedure::ReversedDigits,
        Procedure::ZeroMinusNIsNAfterBorrow, Procedure::BorrowOnceThenSmallerFromLarger,
        Procedure::BorrowFromLeftmost,       Procedure::EqualDigitsWriteZero,
    };
    // Worked for 61-25: smaller-from-larger takes 5-1 in the ones and 6-2 in the tens, giving 44.
    // Borrow-no-decrement does 11-5 but leaves the tens' 6 as it was, giving 46. Reversed-digits
    // writes the right 36 backwards, 63; for 1000-680 that gives 023, written 23.
    const Row rows[] = {
        //                      sfl   bnd   sbz   0-n=n n-0=0 0-n=0 baz   rev  0-n=n' once  left
        //                      equal
        {"61-25", 61, 25, 36, {44, 46, 36, 36, 36, 36, 36, 63, 36, 36, 36, 36}},
        {"85-47", 85, 47, 38, {42, 48, 38, 38, 38, 38, 38, 83, 38, 38, 38, 38}},
        {"52-17", 52, 17, 35, {45, 45, 35, 35, 35, 35, 35, 53, 35, 35, 35, 35}},
        {"92-56", 92, 56, 36, {44, 46, 36, 36, 36, 36, 36, 63, 36, 36, 36, 36}},
        {"302-157", 302, 157, 145, {255, 255, 245, 155, 145, 105, 55, 541, 145, 145, 55, 145}},
        {"50-17", 50, 17, 33, {47, 43, 33, 47, 33, 40, 33, 33, 33, 33, 33, 33}},
        {"57-30", 57, 30, 27, {27, 27, 27, 27, 20, 27, 27, 72, 27, 27, 27, 27}},
        {"542-307", 542, 307, 235, {245, 245, 235, 235, 205, 235, 235, 532, 235, 235, 145, 235}},
        {"600-123", 600, 123, 477, {523, 587, 577, 523, 477, 500, 387, 774, 477, 477, 387, 477}},
        // The bottom has no tens, hundreds or thousands: those places are empty, not 0.
        {"1003-5", 1003, 5, 998, {1002, 1008, 1098, 998, 998, 998, 8, 899, 998, 998, 8, 998}},
        // Leading zeros of the written result vanish; borrow-across-zero and borrow-from-leftmost
        // find nothing to lower.
        {"1000-999", 1000, 999, 1, {1999, 1111, 101, 1999, 1, 1000, None, 1, 1, 1, None, 1}},
        {"1000-680",
         1000,
         680,
         320,
         {1680, 1420, 1320, 1680, 320, 1000, None, 23, 320, 320, None, 320}},
        {"503-78", 503, 78, 425, {575, 535, 525, 475, 425, 405, 335, 524, 425, 425, 335, 425}},
        // The tens' 1 lends and becomes 0, then has 6 to take away.
        {"513-268", 513, 268, 245, {355, 355, 245, 245, 245, 245, 245, 542, 365, 365, 155, 245}},
        // Two borrows: only the first is done right by borrow-once.
        {"523-168", 523, 168, 355, {445, 465, 355, 355, 355, 355, 355, 553, 355, 455, 265, 355}},
        {"352-117", 352, 117, 235, {245, 245, 235, 235, 235, 235, 235, 532, 235, 235, 145, 235}},
        // The tens' 5 lends and becomes 4, with 5 below it.
        {"653-257", 653, 257, 396, {404, 406, 396, 396, 396, 396, 396, 693, 396, 416, 306, 406}},
        // Many procedures write 0 in the tens here, each for its own reason.
        {"503-208", 503, 208, 295, {305, 305, 395, 205, 205, 205, 205, 592, 295, 295, 205, 205}},
        {"40-20", 40, 20, 20, {20, 20, 20, 20, 20, 20, 20, 2, 20, 20, 20, 20}},
        {"0-0", 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // The row's name, and below it the procedure id, go into any failure message, since the loops
    // would otherwise report only an index.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Subtraction takes no third row, so Third is 0.
        const ColumnProblem problem{Operation::Subtraction, row.top, row.bottom, 0};
        EXPECT_EQ(RightAnswer(problem), row.right);
        for (std::size_t i = 0; i < procedures.size(); ++i) {
            SCOPED_TRACE(std::string(ProcedureId(procedures[i])));
            EXPECT_EQ(ProcedureAnswer(procedures[i], problem), Expected(row.answers[i]));
        }
        // A procedure that AppliesTo leaves out must refuse the problem rather than answer it,
        // which keeps AppliesTo and ProcedureAnswer in agreement.
        for (const Procedure p : AllProcedures) {
            if (!AppliesTo(p, Operation::Subtraction)) {
                EXPECT_EQ(ProcedureAnswer(p, problem), std::nullopt) << ProcedureId(p);
            }
        }
    }
}

TEST(ProcedureAnswer, Addition) {
    struct Row {
        const char* name;
        int64_t top;
        int64_t bottom;
        int64_t third;
        int64_t right;
        std::array<int64_t, 6> answers;  // in the order of `procedures` below
    };
    // Worked for 48+27: no-carry writes the 5 of 15 and drops the 1, then 4+2, giving 65.
    // Carry-written writes 15 whole and then 6, giving 615. Carry-added-twice adds the carried 1
    // twice in the tens, 4+2+1+1, giving 85. Last-carry-dropped loses only the leftmost column's
    // carry, and 48+27 has none there, so it gives 75.
    const Row rows[] = {
        //                               none  written always1 rev  last  twice
        {"48+27", 48, 27, 0, 75, {65, 615, 75, 57, 75, 85}},
        {"48+27+19", 48, 27, 19, 94, {74, 724, 84, 49, 94, 114}},
        // The leftmost column's sum is written whole by every procedure but last-carry-dropped.
        {"85+47", 85, 47, 0, 132, {122, 1212, 132, 231, 32, 142}},
        {"999+999+999", 999, 999, 999, 2997, {2777, 272727, 2887, 7992, 997, 3317}},
        {"89+78+67", 89, 78, 67, 234, {214, 2124, 224, 432, 34, 254}},
        {"5+123", 5, 123, 0, 128, {128, 128, 128, 821, 128, 128}},
        {"95+5", 95, 5, 0, 100, {90, 910, 100, 1, 0, 110}},
        {"14+23+31", 14, 23, 31, 68, {68, 68, 68, 86, 68, 68}},
    };
    constexpr std::array<Procedure, 6> procedures{
        Procedure::NoCarry,        Procedure::CarryWritten,     Procedure::CarryAlwaysOne,
        Procedure::ReversedDigits, Procedure::LastCarryDropped, Procedure::CarryAddedTwice,
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Third is 0 for the two-row rows and the third addend otherwise.
        const ColumnProblem problem{Operation::Addition, row.top, row.bottom, row.third};
        EXPECT_EQ(RightAnswer(problem), row.right);
        for (std::size_t i = 0; i < procedures.size(); ++i) {
            SCOPED_TRACE(std::string(ProcedureId(procedures[i])));
            EXPECT_EQ(ProcedureAnswer(procedures[i], problem), Expected(row.answers[i]));
        }
        for (const Procedure p : AllProcedures) {
            if (!AppliesTo(p, Operation::Addition)) {
                EXPECT_EQ(ProcedureAnswer(p, problem), std::nullopt) << ProcedureId(p);
            }
        }
    }
}

// Each case is one no worksheet poses: a top below the bottom, or a negative operand or third row.
// RightAnswer and every procedure, whichever operation it applies to, must give nullopt.
TEST(ProcedureAnswer, ProblemsNeverPosedHaveNoAnswer) {
    const ColumnProblem cases[] = {
        {Operation::Subtraction, 25, 61, 0},
        {Operation::Subtraction, -5, 3, 0},
        {Operation::Addition, 12, -3, 0},
        {Operation::Addition, 12, 3, -1},
    };
    for (const ColumnProblem& problem : cases) {
        SCOPED_TRACE(std::to_string(problem.Top) + " " + std::to_string(problem.Bottom));
        EXPECT_EQ(RightAnswer(problem), std::nullopt);
        for (const Procedure p : AllProcedures) {
            EXPECT_EQ(ProcedureAnswer(p, problem), std::nullopt) << ProcedureId(p);
        }
    }
}

// Carry-written writes each column's 27 whole, so eighteen columns give a 36-digit number, far
// past what int64_t holds; the right sum is expected to be nullopt as well.
TEST(ProcedureAnswer, AnswersTooLongToHoldAreNone) {
    const int64_t big = 999'999'999'999'999'999;
    const ColumnProblem problem{Operation::Addition, big, big, big};
    EXPECT_EQ(ProcedureAnswer(Procedure::CarryWritten, problem), std::nullopt);
    EXPECT_EQ(RightAnswer(problem), std::nullopt);
    // A small problem still gets its answer, so nullopt is not what every addition yields.
    EXPECT_EQ(ProcedureAnswer(Procedure::NoCarry, ColumnProblem{Operation::Addition, 1, 2, 0}), 3);
}

TEST(ProcedureIds, AreDistinctRoundTripAndDescribed) {
    std::set<std::string> ids;
    for (const Procedure p : AllProcedures) {
        const std::string id(ProcedureId(p));
        SCOPED_TRACE(id);
        // insert(...).second is false for an id seen before, which catches two procedures sharing
        // an id.
        EXPECT_TRUE(ids.insert(id).second);
        EXPECT_EQ(ProcedureFromId(id), p);
        // Only lower-case letters and hyphens, as in "carry-always-one".
        EXPECT_EQ(id.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"), std::string::npos);
        const std::string_view sentence = ProcedureDescription(p);
        ASSERT_FALSE(sentence.empty());
        EXPECT_TRUE(sentence.front() >= 'A' && sentence.front() <= 'Z');
        EXPECT_EQ(sentence.back(), '.');
        // A full stop followed by a space would mean a second sentence starts inside the
        // description.
        EXPECT_EQ(sentence.find(". "), std::string_view::npos) << "one sentence";
        // A procedure that applied to neither operation would be checked by neither table above.
        EXPECT_TRUE(AppliesTo(p, Operation::Subtraction) || AppliesTo(p, Operation::Addition));
    }
    EXPECT_EQ(ProcedureFromId("smaller-from-larger"), Procedure::SmallerFromLarger);
    EXPECT_EQ(ProcedureFromId("carry-always-one"), Procedure::CarryAlwaysOne);
    EXPECT_EQ(ProcedureFromId("borrow-from-leftmost"), Procedure::BorrowFromLeftmost);
    EXPECT_EQ(ProcedureFromId("no-such-procedure"), std::nullopt);
    // ReversedDigits appears in both tables, so it must apply to both operations.
    EXPECT_TRUE(AppliesTo(Procedure::ReversedDigits, Operation::Subtraction));
    EXPECT_TRUE(AppliesTo(Procedure::ReversedDigits, Operation::Addition));
}

}  // namespace
}  // namespace zotal
