/*
 * Tests how keys typed into a one-problem drill become the answer entry and the borrow or carry
 * marks, and how CheckAnswer judges what was typed. Show builds a fresh Harness with the problem
 * at index 0 and presses KeyClear, so every case starts from an empty entry and no marks. Press
 * feeds keys through EnterKey, and Entry, Marks and MarkDigits read back the four-place entry and
 * the marks over the tens, hundreds and thousands. The table-driven tests call Show again for each
 * case, so nothing carries over from one case to the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/engine.h"
#include "harness.h"

namespace zotal {
namespace {

using testing::Harness;

// The mark key: it places a borrow or carry mark over the column after the last digit typed, as
// the cases below show.
constexpr int16_t M = KeyMark;

// A program with one problem on screen, at index 0.
class AnswerEntryTest : public ::testing::Test {
  protected:
    // Problems are given as {top, bottom, third, result}, as the cases' numbers bear out: {50, 20,
    // 0, 30} is 50 - 20 = 30.
    void Show(const Variant& variant, int16_t level, Problem problem) {
        harness = std::make_unique<Harness>(variant);
        Program& program = harness->program;
        program.settings.Level = level;
        // With an interval of 10, the few right answers a case gives call no break, so CheckAnswer
        // returns 0 or 1 rather than BreakDue.
        program.settings.BreakInterval = 10;
        problem.Status = Pending;
        program.drill.Problems[0] = problem;
        program.drill.ProblemCount = 1;
        program.drill.Remaining = 1;
        program.drill.Current = 0;
        program.drill.Direction = 'l';
        // KeyClear empties the entry and the marks, as ClearEmptiesEntryAndMarks checks.
        EnterKey(program, KeyClear);
    }

    void Press(const std::vector<int16_t>& keys) {
        for (const int16_t key : keys) {
            // Every key, an unknown code included, must be taken with a result of 0.
            EXPECT_EQ(EnterKey(program(), key), 0);
        }
    }

    // The entry is four places wide, padded with spaces on the left.
    std::string Entry() const { return std::string(Text(harness->program.drill.Entry)); }

    std::array<std::string, 3> Marks() const {
        const DrillState& d = harness->program.drill;
        return {std::string(Text(d.MarkText[1])), std::string(Text(d.MarkText[2])),
                std::string(Text(d.MarkText[3]))};
    }

    std::array<int16_t, 3> MarkDigits() const {
        const DrillState& d = harness->program.drill;
        return {d.MarkDigit[1], d.MarkDigit[2], d.MarkDigit[3]};
    }

    Program& program() { return harness->program; }

    std::unique_ptr<Harness> harness;
};

TEST_F(AnswerEntryTest, DigitsFillThePlacesInTheEntryDirection) {
    struct Case {
        const char* name;
        char direction;
        std::vector<int16_t> keys;
        std::string_view entry;
        int32_t value;
    };
    // Leftward puts the first digit in the ones: 5 then 3 reads "  35". Rightward shifts digits in
    // from the right as a calculator does. A fifth digit starts the entry over, and with rightward
    // entry a leading zero is dropped ("   7"), while leftward zeros stay ("  00").
    const Case cases[] = {
        {"LeftwardOnesFirst", 'l', {5, 3}, "  35", 35},
        {"LeftwardFour", 'l', {1, 2, 3, 4}, "4321", 4321},
        {"LeftwardFifthStartsOver", 'l', {1, 2, 3, 4, 5}, "   5", 5},
        {"LeftwardZeros", 'l', {0, 0}, "  00", 0},
        {"RightwardLikeACalculator", 'r', {3, 5}, "  35", 35},
        {"RightwardFour", 'r', {1, 2, 3, 4}, "1234", 1234},
        {"RightwardFifthStartsOver", 'r', {1, 2, 3, 4, 5}, "   5", 5},
        {"RightwardSixth", 'r', {1, 2, 3, 4, 5, 6}, "  56", 56},
        {"RightwardLeadingZeroDropped", 'r', {0, 7}, "   7", 7},
        {"Nothing", 'l', {}, "    ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The problem's numbers do not matter here; only the entry direction and the keys do.
        Show(Subtraction, 3, {50, 20, 0, 30});
        program().drill.Direction = c.direction;
        Press(c.keys);
        EXPECT_EQ(Entry(), c.entry);
        EXPECT_EQ(EntryValue(program()), c.value);
    }
}

TEST_F(AnswerEntryTest, ClearEmptiesEntryAndMarks) {
    struct Case {
        const char* name;
        void (*clear)(Program&);
    };
    const Case cases[] = {
        {"ClearKey", [](Program& p) { EnterKey(p, KeyClear); }},
        {"ClearEntry", [](Program& p) { ClearEntry(p.drill); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(Addition, 3, {58, 67, 0, 125});
        // 5 then M marks the tens, 2 fills the tens, and two more presses put 2 over the hundreds;
        // the assert makes sure there is something to clear.
        Press({5, M, 2, M, M});
        ASSERT_NE(Marks(), (std::array<std::string, 3>{" ", " ", " "}));
        c.clear(program());
        EXPECT_EQ(Entry(), "    ");
        EXPECT_EQ(Marks(), (std::array<std::string, 3>{" ", " ", " "}));
        EXPECT_EQ(MarkDigits(), (std::array<int16_t, 3>{0, 0, 0}));
    }
}

TEST_F(AnswerEntryTest, OtherKeyCodesChangeNothing) {
    Show(Addition, 3, {58, 67, 0, 125});
    Press({5, M});
    // None of these codes is a digit or a known key, 32767 being the largest int16_t; each must
    // leave the entry "   5" and the "1" over the tens as they were.
    for (const int16_t code : std::initializer_list<int16_t>{10, 97, 100, -1, 32767}) {
        SCOPED_TRACE(code);
        Press({code});
        EXPECT_EQ(Entry(), "   5");
        EXPECT_EQ(Marks(), (std::array<std::string, 3>{"1", " ", " "}));
    }
}

TEST_F(AnswerEntryTest, BorrowMarksFollowTheTopNumber) {
    struct Case {
        const char* name;
        int16_t level;
        int32_t top;
        std::vector<int16_t> keys;
        std::array<std::string, 3> marks;  // tens, hundreds, thousands
        std::array<int16_t, 3> digits;
    };
    // The marks come from the top number, not from the answer typed. For 47 at level 3, M before
    // any digit puts "3" over the tens: the tens lend one to the ones. For 503 the tens digit is
    // 0, so the hundreds lend too: "9" over the tens, "4" over the hundreds. The level limits the
    // columns: level 3 marks only for the ones, level 4 up to the tens, level 5 up to the
    // hundreds. Levels above the table play as 5 and negative ones as 0.
    const Case cases[] = {
        {"TensOfZeroLendsFromHundreds", 4, 503, {M}, {"9", "4", " "}, {9, 4, 0}},
        {"HundredsOfZeroLendsFromThousands", 5, 1023, {5, M}, {" ", "9", "0"}, {0, 9, 0}},
        {"HundredsOfZeroShowsMinusOne", 5, 1003, {M}, {"9", "-1", " "}, {9, -1, 0}},
        {"OnesColumnOnLevel2", 2, 15, {M}, {"0", " ", " "}, {0, 0, 0}},
        {"OnesColumnOnLevel3", 3, 47, {M}, {"3", " ", " "}, {3, 0, 0}},
        {"NoTensColumnOnLevel3", 3, 47, {8, M}, {" ", " ", " "}, {0, 0, 0}},
        {"NothingOnLevel1", 1, 10, {M}, {" ", " ", " "}, {0, 0, 0}},
        {"NothingOnLevel0", 0, 5, {M}, {" ", " ", " "}, {0, 0, 0}},
        {"TensColumnOnLevel4", 4, 352, {2, M}, {" ", "2", " "}, {0, 2, 0}},
        {"NoHundredsColumnOnLevel4", 4, 352, {2, 1, M}, {" ", " ", " "}, {0, 0, 0}},
        {"HundredsColumnOnLevel5", 5, 4321, {1, 1, M}, {" ", " ", "3"}, {0, 0, 3}},
        {"ThreeDigitsWrittenStillHundreds", 5, 4321, {1, 1, 1, M}, {" ", " ", "3"}, {0, 0, 3}},
        {"FromTheTopNotFromEarlierMarks", 4, 503, {M, 5, M}, {"9", "4", " "}, {9, 4, 0}},
        {"AgainGivesTheSame", 5, 1003, {M, M, M}, {"9", "-1", " "}, {9, -1, 0}},
        {"LevelAboveTheTableAsLevel5", 6, 4321, {1, 1, M}, {" ", " ", "3"}, {0, 0, 3}},
        {"NegativeLevelAsLevel0", -1, 503, {M}, {" ", " ", " "}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bottom is always 5 and the result top - 5, so only the top number and the level
        // change from case to case.
        Show(Subtraction, c.level, {c.top, 5, 0, c.top - 5});
        Press(c.keys);
        EXPECT_EQ(Marks(), c.marks);
        EXPECT_EQ(MarkDigits(), c.digits);
    }
}

TEST_F(AnswerEntryTest, CarryMarksCycleOverTheNextColumn) {
    struct Case {
        const char* name;
        std::vector<int16_t> keys;
        std::array<std::string, 3> marks;  // tens, hundreds, thousands
        std::array<int16_t, 3> digits;
    };
    // Each press cycles the carry over the next column through 1, 2 and 0. With all four places
    // filled there is no column left to mark.
    const Case cases[] = {
        {"Once", {M}, {"1", " ", " "}, {1, 0, 0}},
        {"Twice", {M, M}, {"2", " ", " "}, {2, 0, 0}},
        {"ThirdPressGivesZero", {M, M, M}, {"0", " ", " "}, {0, 0, 0}},
        {"FourthPressStartsAgain", {M, M, M, M}, {"1", " ", " "}, {1, 0, 0}},
        {"AfterTheOnes", {5, M}, {"1", " ", " "}, {1, 0, 0}},
        {"AfterTheTens", {5, 3, M}, {" ", "1", " "}, {0, 1, 0}},
        {"AfterTheHundreds", {5, 3, 2, M}, {" ", " ", "1"}, {0, 0, 1}},
        {"AllPlacesFilled", {5, 3, 2, 1, M}, {" ", " ", " "}, {0, 0, 0}},
        {"TwoColumns", {M, 5, 3, M, M}, {"1", "2", " "}, {1, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Level 0 is enough for carry marks, though it gives no borrow marks in subtraction.
        Show(Addition, 0, {5, 5, 0, 10});
        Press(c.keys);
        EXPECT_EQ(Marks(), c.marks);
        EXPECT_EQ(MarkDigits(), c.digits);
    }
}

TEST_F(AnswerEntryTest, RightAnswerSolvesTheProblem) {
    for (const Variant* variant : {&Subtraction, &Addition}) {
        SCOPED_TRACE(variant->ProgramName);
        // 50 + 15 is not 35, yet Addition passes too: the answer is checked against the problem's
        // stored result, not a sum worked out again.
        Show(*variant, 3, {50, 15, 0, 35});
        // 4 plus this right answer is 5, not a multiple of the interval of 10, so no break is due
        // and CheckAnswer returns 0.
        program().drill.RightCount = 4;
        Press({5, 3, M});
        EXPECT_EQ(CheckAnswer(program()), 0);
        const DrillState& d = program().drill;
        EXPECT_EQ(d.RightCount, 5);
        EXPECT_EQ(d.WrongCount, 0);
        EXPECT_EQ(d.Remaining, 0);
        EXPECT_EQ(d.Problems[0].Status, Solved);
    }
}

TEST_F(AnswerEntryTest, WrongAnswerShowsTheRightOne) {
    for (const Variant* variant : {&Subtraction, &Addition}) {
        SCOPED_TRACE(variant->ProgramName);
        Show(*variant, 3, {50, 15, 0, 35});
        // Leftward, 3 then 5 reads 53, not 35: the problem stays pending and CorrectText shows the
        // right answer.
        Press({3, 5});
        EXPECT_EQ(CheckAnswer(program()), 1);
        const DrillState& d = program().drill;
        EXPECT_EQ(d.WrongCount, 1);
        EXPECT_EQ(d.RightCount, 0);
        EXPECT_EQ(d.Remaining, 1);
        EXPECT_EQ(d.Problems[0].Status, Pending);
        EXPECT_EQ(Text(d.CorrectText), "  35");
    }
}

TEST_F(AnswerEntryTest, EmptyEntryIsRightForZero) {
    // An empty entry has the value 0, so it is right for 4 - 4 and wrong for 4 - 3.
    Show(Subtraction, 0, {4, 4, 0, 0});
    EXPECT_EQ(CheckAnswer(program()), 0);
    Show(Subtraction, 0, {4, 3, 0, 1});
    EXPECT_EQ(CheckAnswer(program()), 1);
}

TEST_F(AnswerEntryTest, EveryIntervalOfRightAnswersCallsABreak) {
    for (const int16_t interval : std::initializer_list<int16_t>{10, 3}) {
        SCOPED_TRACE(interval);
        Show(Addition, 1, {2, 3, 0, 5});
        program().settings.BreakInterval = interval;
        for (int right = 1; right <= 21; ++right) {
            SCOPED_TRACE(right);
            // The same problem is answered again and again: its status is reset, and KeyClear
            // empties the entry before each 5 is typed.
            program().drill.Problems[0].Status = Pending;
            Press({KeyClear, 5});
            // With an interval of 10 the break falls on the 10th and 20th right answers; with 3 it
            // falls on the 3rd, 6th and so on up to the 21st.
            EXPECT_EQ(CheckAnswer(program()), right % interval == 0 ? BreakDue : 0);
        }
    }
}

}  // namespace
}  // namespace zotal
