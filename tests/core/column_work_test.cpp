/*
 * Tests WorkColumns, which lays a problem out as one ColumnStep per place with the ones first, and
 * TypedAnswer, which reads the written digits back as a number. Describe turns each step into a
 * short note of digits, lending, borrowing, carries and result, so each case is a readable list of
 * columns. ExpectWork checks the invariants every step must keep (its place index, only the last
 * being leftmost, a non-borrowing column working on its digit as lent, places matching the column
 * count), then compares the notes and the typed answer. ColumnTwist variants either change how a
 * lending 0 behaves or rewrite each step through a callback that sees the columns already worked.
 */
#include "core/column_work.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace zotal {
namespace {

std::string DigitText(const ColumnDigit& d) {
    // "." marks a place with no digit written, which must stay distinct from a written 0.
    return d.written ? std::to_string(d.digit) : ".";
}

// One column as a person would read it off the paper, "." for an empty place:
//   "0-4 lent 9 passes = 5"       the 0 lent to its right: it turned 9 and passed the borrow on
//   "3-8 borrows 13 = 5"          took ten from the next place left
//   "carry 2, 4+2+1: 6,8,9 = 9"   the running sums after each row
std::string Describe(const ColumnStep& s, const ColumnProblem& problem) {
    std::string text;
    if (problem.operation == Operation::Subtraction) {
        text = DigitText(s.rows[TopRow]) + "-" + DigitText(s.rows[BottomRow]);
        // borrowsFromRight counts how often this column lent to the right; the count is printed
        // only above one, as in "3-1 lent 2x 1".
        if (s.borrowsFromRight > 0) {
            text += " lent ";
            if (s.borrowsFromRight > 1) {
                text += std::to_string(s.borrowsFromRight) + "x ";
            }
            text += std::to_string(s.topAfterLending);
        }
        if (s.passedOn) {
            text += " passes";
        }
        if (s.borrowed) {
            text += " borrows " + std::to_string(s.working);
            // The lender is printed only when it is not the next place left; a lender with no
            // value prints "from nowhere".
            if (s.lender != s.place + 1) {
                text += s.lender ? " from place " + std::to_string(*s.lender) : " from nowhere";
            }
        }
        return text + " = " + std::to_string(s.result);
    }
    // A third row is shown only when Third is non-zero, so a third addend of 0 looks the same as
    // none.
    const std::size_t rows = problem.Third != 0 ? 3 : 2;
    if (s.carryIn > 0) {
        text = "carry " + std::to_string(s.carryIn) + ", ";
    }
    std::string sums;
    // sums are running totals that include the carry in: "carry 2, 4+2+1: 6,8,9" is 2+4=6, +2=8,
    // +1=9.
    for (std::size_t r = 0; r < rows; ++r) {
        text += (r > 0 ? "+" : "") + DigitText(s.rows[r]);
        sums += (r > 0 ? "," : "") + std::to_string(s.sums[r]);
    }
    text += ": " + sums + " = " + std::to_string(s.result);
    if (s.carryOut > 0) {
        text += " carries " + std::to_string(s.carryOut);
    }
    return text;
}

// places is a floor on the column count: 0 gives one column per written digit, a larger value adds
// empty places, and a smaller one never drops written digits.
struct WorkCase {
    const char* name;
    ColumnProblem problem;
    int places;
    std::vector<std::string> columns;  // the ones first
    std::optional<int64_t> typed;
};

void ExpectWork(const WorkCase& c, const ColumnTwist& twist = RightWork) {
    SCOPED_TRACE(c.name);
    const ColumnWork work = WorkColumns(c.problem, c.places, twist);
    std::vector<std::string> described;
    for (std::size_t i = 0; i < work.columns.size(); ++i) {
        const ColumnStep& s = work.columns[i];
        // Columns come ones first, so step i is place i.
        EXPECT_EQ(s.place, static_cast<int>(i));
        EXPECT_EQ(s.leftmost, i + 1 == work.columns.size());
        if (!s.borrowed) {
            EXPECT_EQ(s.working, s.topAfterLending) << "a column that does not borrow works "
                                                       "on its digit as lent";
        }
        described.push_back(Describe(s, c.problem));
    }
    EXPECT_EQ(work.places, static_cast<int>(work.columns.size()));
    EXPECT_EQ(described, c.columns);
    // typed is nullopt when the work gives no answer, as when a borrow runs out.
    EXPECT_EQ(TypedAnswer(work), c.typed);
}

constexpr Operation Sub = Operation::Subtraction;
constexpr Operation Add = Operation::Addition;

TEST(WorkColumns, SubtractionBorrowsAndChainsAcrossZeros) {
    // ThroughOneZero traced: 3 < 8 so the ones borrow 13 - 8 = 5; the tens 0 lends, turns 9 and
    // passes the borrow on, so 9 - 4 = 5; the hundreds 5 becomes 4 and 4 - 1 = 3, giving 355.
    const WorkCase cases[] = {
        {"NoBorrow", {Sub, 57, 30, 0}, 0, {"7-0 = 7", "5-3 = 2"}, 27},
        {"BorrowFromANeighbour", {Sub, 52, 17, 0}, 0, {"2-7 borrows 12 = 5", "5-1 lent 4 = 3"}, 35},
        {"ThroughOneZero",
         {Sub, 503, 148, 0},
         0,
         {"3-8 borrows 13 = 5", "0-4 lent 9 passes = 5", "5-1 lent 4 = 3"},
         355},
        {"ThroughTwoZerosToAnEmptyBottom",
         {Sub, 1003, 5, 0},
         0,
         {"3-5 borrows 13 = 8", "0-. lent 9 passes = 9", "0-. lent 9 passes = 9", "1-. lent 0 = 0"},
         998},
        {"ThroughEveryPlace",
         {Sub, 4000, 1, 0},
         0,
         {"0-1 borrows 10 = 9", "0-. lent 9 passes = 9", "0-. lent 9 passes = 9", "4-. lent 3 = 3"},
         3999},
        // A 0 that lends becomes 9 and then borrows no more: the chain runs only once.
        {"ThousandMinusNineHundredNinetyNine",
         {Sub, 1000, 999, 0},
         4,
         {"0-9 borrows 10 = 1", "0-9 lent 9 passes = 0", "0-9 lent 9 passes = 0", "1-. lent 0 = 0"},
         1},
        {"LentDigitBorrowsAgain",
         {Sub, 432, 57, 0},
         0,
         {"2-7 borrows 12 = 5", "3-5 lent 2 borrows 12 = 7", "4-. lent 3 = 3"},
         375},
        {"ZeroMinusZero", {Sub, 0, 0, 0}, 0, {"0-0 = 0"}, 0},
    };
    for (const WorkCase& c : cases) {
        ExpectWork(c);
    }
}

// Empty places count as 0 but stay empty in the record: the views work the level's places,
// the procedures only the digits as written.
TEST(WorkColumns, EmptyPlacesAreNotZeros) {
    // BottomShorterThanTop traced: 12 - 7 = 5; the tens 0 turns 9, 9 - 5 = 4; the hundreds 3 is
    // lent to 2 over an empty bottom place, giving 245. In BottomZeroIsWritten only the ones of 0
    // show as written.
    const WorkCase cases[] = {
        {"BottomShorterThanTop",
         {Sub, 302, 57, 0},
         0,
         {"2-7 borrows 12 = 5", "0-5 lent 9 passes = 4", "3-. lent 2 = 2"},
         245},
        {"BottomZeroIsWritten", {Sub, 57, 0, 0}, 0, {"7-0 = 7", "5-. = 5"}, 57},
        {"FourPlacesForASmallDifference",
         {Sub, 5, 2, 0},
         4,
         {"5-2 = 3", ".-. = 0", ".-. = 0", ".-. = 0"},
         3},
        {"NeverFewerPlacesThanWritten",
         {Sub, 432, 57, 0},
         1,
         {"2-7 borrows 12 = 5", "3-5 lent 2 borrows 12 = 7", "4-. lent 3 = 3"},
         375},
        {"AddendsOfDifferentLengths",
         {Add, 5, 123, 0},
         0,
         {"5+3: 5,8 = 8", ".+2: 0,2 = 2", ".+1: 0,1 = 1"},
         128},
        {"ThirdRowShorter",
         {Add, 123, 4, 56},
         0,
         {"3+4+6: 3,7,13 = 3 carries 1", "carry 1, 2+.+5: 3,3,8 = 8", "1+.+.: 1,1,1 = 1"},
         183},
        {"AdditionOnMorePlacesThanWritten",
         {Add, 5, 2, 0},
         3,
         {"5+2: 5,7 = 7", ".+.: 0,0 = 0", ".+.: 0,0 = 0"},
         7},
    };
    for (const WorkCase& c : cases) {
        ExpectWork(c);
    }
}

TEST(WorkColumns, AdditionCarriesOneOrTwo) {
    // With three rows a column sum can reach 27 plus carry, so the carry out can be 2, as 8+7+9 =
    // 24 writes 4 and carries 2.
    const WorkCase cases[] = {
        {"TwoAddendsCarryOne",
         {Add, 48, 27, 0},
         0,
         {"8+7: 8,15 = 5 carries 1", "carry 1, 4+2: 5,7 = 7"},
         75},
        {"ThreeAddendsCarryTwo",
         {Add, 48, 27, 19},
         0,
         {"8+7+9: 8,15,24 = 4 carries 2", "carry 2, 4+2+1: 6,8,9 = 9"},
         94},
        // The leftmost column writes its whole sum: there is nothing on its left to carry into.
        {"LeftmostWritesItsWholeSum",
         {Add, 85, 47, 0},
         0,
         {"5+7: 5,12 = 2 carries 1", "carry 1, 8+4: 9,13 = 13"},
         132},
        {"NoCarry", {Add, 14, 23, 31}, 0, {"4+3+1: 4,7,8 = 8", "1+2+3: 1,3,6 = 6"}, 68},
    };
    for (const WorkCase& c : cases) {
        ExpectWork(c);
    }
}

// The largest problem of each level, on the level's own places.
TEST(WorkColumns, EveryLevelsLargestProblem) {
    // The longest chains borrow from the ones through every inner 0 to the leftmost 9: 9008 - 19
    // leaves 8 in the thousands and gives 8989.
    const WorkCase cases[] = {
        {"Subtraction11To99", {Sub, 98, 11, 0}, 2, {"8-1 = 7", "9-1 = 8"}, 87},
        {"Subtraction11To999", {Sub, 998, 11, 0}, 3, {"8-1 = 7", "9-1 = 8", "9-. = 9"}, 987},
        {"Subtraction11To9999",
         {Sub, 9998, 11, 0},
         4,
         {"8-1 = 7", "9-1 = 8", "9-. = 9", "9-. = 9"},
         9987},
        {"Subtraction11To99LongestChain",
         {Sub, 98, 19, 0},
         2,
         {"8-9 borrows 18 = 9", "9-1 lent 8 = 7"},
         79},
        {"Subtraction11To999LongestChain",
         {Sub, 908, 19, 0},
         3,
         {"8-9 borrows 18 = 9", "0-1 lent 9 passes = 8", "9-. lent 8 = 8"},
         889},
        {"Subtraction11To9999LongestChain",
         {Sub, 9008, 19, 0},
         4,
         {"8-9 borrows 18 = 9", "0-1 lent 9 passes = 8", "0-. lent 9 passes = 9", "9-. lent 8 = 8"},
         8989},
        {"Addition11To99TwoRows",
         {Add, 98, 98, 0},
         2,
         {"8+8: 8,16 = 6 carries 1", "carry 1, 9+9: 10,19 = 19"},
         196},
        {"Addition11To99ThreeRows",
         {Add, 98, 98, 98},
         2,
         {"8+8+8: 8,16,24 = 4 carries 2", "carry 2, 9+9+9: 11,20,29 = 29"},
         294},
        {"Addition11To999TwoRows",
         {Add, 998, 998, 0},
         3,
         {"8+8: 8,16 = 6 carries 1", "carry 1, 9+9: 10,19 = 9 carries 1",
          "carry 1, 9+9: 10,19 = 19"},
         1996},
        {"Addition11To999ThreeRows",
         {Add, 998, 998, 998},
         3,
         {"8+8+8: 8,16,24 = 4 carries 2", "carry 2, 9+9+9: 11,20,29 = 9 carries 2",
          "carry 2, 9+9+9: 11,20,29 = 29"},
         2994},
    };
    for (const WorkCase& c : cases) {
        ExpectWork(c);
    }
}

// What a change to the right work does to the steps that follow it.
TEST(WorkColumns, TwistsChangeTheStepsThatFollow) {
    {
        SCOPED_TRACE("a 0 that stops the borrow");
        // The 0 turns 9 but stops the borrow, so the hundreds keep their 5: 5 - 1 = 4 and the
        // answer is 455 instead of 355.
        const ColumnTwist stops{ZeroLending::TurnsNineAndStops, nullptr};
        ExpectWork({"StopsAtZero",
                    {Sub, 503, 148, 0},
                    0,
                    {"3-8 borrows 13 = 5", "0-4 lent 9 = 5", "5-1 = 4"},
                    455},
                   stops);
    }
    {
        SCOPED_TRACE("a 0 passed over, borrowing in its turn");
        // Here the tens 0 stays 0, passes the borrow on and then borrows itself, 10 - 5 = 5; the
        // hundreds 3 is lent twice to 1 and 1 - 1 = 0, so the typed answer is 55.
        const ColumnTwist over{ZeroLending::PassesOver, nullptr};
        ExpectWork({"PassesOver",
                    {Sub, 302, 157, 0},
                    0,
                    {"2-7 borrows 12 = 5", "0-5 lent 0 passes borrows 10 = 5", "3-1 lent 2x 1 = 0"},
                    55},
                   over);
        // Every 0 passed over, the last borrow finds nothing left: no answer.
        const ColumnWork work = WorkColumns({Sub, 1000, 999, 0}, 0, over);
        EXPECT_TRUE(work.ranOut);
        // When a borrow runs out, TypedAnswer gives no number at all.
        EXPECT_EQ(TypedAnswer(work), std::nullopt);
    }
    {
        SCOPED_TRACE("every borrow from the leftmost digit");
        const ColumnTwist leftmost{ZeroLending::TurnsNineAndPassesOn,
                                   [](ColumnStep& s, const ColumnWork& before) {
                                       if (s.borrowed && !s.leftmost) {
                                           // Each non-leftmost column that borrows takes from the
                                           // leftmost place: 5213 - 1147 lends from the thousands
                                           // twice (5 to 3), so the hundreds 2 is never lent and
                                           // the answer is 2176.
                                           s.lender = before.places - 1;
                                       }
                                   }};
        ExpectWork({"LenderChanged",
                    {Sub, 5213, 1147, 0},
                    0,
                    {"3-7 borrows 13 from place 3 = 6", "1-4 borrows 11 from place 3 = 7",
                     "2-1 = 1", "5-1 lent 2x 3 = 2"},
                    2176},
                   leftmost);
    }
    {
        SCOPED_TRACE("a change that reads the columns before it");
        const ColumnTwist onceThenSmallerFromLarger{
            ZeroLending::TurnsNineAndPassesOn, [](ColumnStep& s, const ColumnWork& before) {
                // before.columns holds only the places to the right, already worked.
                const bool borrowedBefore =
                    std::any_of(before.columns.begin(), before.columns.end(),
                                [](const ColumnStep& right) { return right.borrowed; });
                if (borrowedBefore) {
                    // Once any column to the right has borrowed, this one writes |top as lent -
                    // bottom| without borrowing: 423 - 157 gives 6 in the ones, |1 - 5| = 4 in the
                    // tens and 4 - 1 = 3, so 346.
                    WriteWithoutBorrow(s, std::abs(s.topAfterLending - s.rows[BottomRow].digit));
                }
            }};
        ExpectWork({"BorrowsOnce",
                    {Sub, 423, 157, 0},
                    0,
                    {"3-7 borrows 13 = 6", "2-5 lent 1 = 4", "4-1 = 3"},
                    346},
                   onceThenSmallerFromLarger);
    }
    {
        SCOPED_TRACE("an addition that carries twice what it should");
        const ColumnTwist twice{ZeroLending::TurnsNineAndPassesOn,
                                [](ColumnStep& s, const ColumnWork&) { s.carryOut *= 2; }};
        ExpectWork({"CarryDoubled",
                    {Add, 48, 27, 0},
                    0,
                    {"8+7: 8,15 = 5 carries 2", "carry 2, 4+2: 6,8 = 8"},
                    85},
                   twice);
    }
}

TEST(TypedAnswer, LeadingZerosVanishAndLongAnswersAreNone) {
    // Four places give 0001 for 1000 - 999, read back as 1; 0 - 0 on four places still reads as 0.
    EXPECT_EQ(TypedAnswer(WorkColumns({Sub, 1000, 999, 0}, 4)), 1);
    EXPECT_EQ(TypedAnswer(WorkColumns({Sub, 0, 0, 0}, 4)), 0);
    const int64_t eighteenNines = 999'999'999'999'999'999;
    EXPECT_EQ(TypedAnswer(WorkColumns({Add, eighteenNines, 0, 0}, 0)), eighteenNines);
    // Eighteen nines read back, but adding 1 makes a nineteen-digit answer, which gives none.
    EXPECT_EQ(TypedAnswer(WorkColumns({Add, eighteenNines, 1, 0}, 0)), std::nullopt);
}

}  // namespace
}  // namespace zotal
