/*
 * Checks GenerateProblemSet, NextProblem and the five Standard Test choices against a Harness
 * whose random draws can be scripted with Queue or script, counted in draws, or held with stuck.
 * Levels 0 to 2 list every operand pair in order without drawing, higher levels draw 100 problems,
 * and levels outside the table act as its nearest end. NextProblem draws pending entries until
 * Remaining runs out, steps through entries 1 to 12 in mode 'P', and in mode 'S' also draws the
 * choice values and their order. Scripted tests queue values in exactly the order the engine
 * consumes them.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>

#include "core/engine.h"
#include "harness.h"

namespace zotal {
namespace {

using testing::Harness;
using testing::RawFor;
using testing::TypeNumber;

Problem& At(Program& program, int index) {
    return program.drill.Problems[static_cast<std::size_t>(index)];
}

// Joins choice texts 1 to 5 with a '|' after each, so one string compares all five and their
// order; ChoiceText[0] is not read.
std::string Choices(const Program& program) {
    std::string all;
    for (std::size_t i = 1; i <= 5; ++i) {
        all += std::string(Text(program.drill.ChoiceText[i])) + "|";
    }
    return all;
}

TEST(GenerateProblemSet, SmallLevelsListEveryPairInOrder) {
    struct Case {
        const char* name;
        const Variant* variant;
        int16_t level;
        int limit;
        int count;
        int16_t pictureScale;
    };
    // Counts follow from the limit n: subtraction lists pairs with bottom at most top, (n + 1)(n +
    // 2) / 2, which is 21 for 5; addition lists all (n + 1)^2 pairs, which is 36. PictureScale
    // shrinks as the limit grows.
    const Case cases[] = {
        {"SubtractionLevel0", &Subtraction, 0, 5, 21, 50},
        {"SubtractionLevel1", &Subtraction, 1, 10, 66, 25},
        {"SubtractionLevel2", &Subtraction, 2, 20, 231, 10},
        {"AdditionLevel0", &Addition, 0, 5, 36, 50},
        {"AdditionLevel1", &Addition, 1, 10, 121, 25},
        {"AdditionLevel2", &Addition, 2, 20, 441, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(*c.variant);
        Program& program = h.program;
        program.settings.Level = c.level;
        GenerateProblemSet(program);

        ASSERT_EQ(program.drill.ProblemCount, c.count);
        EXPECT_EQ(program.drill.Remaining, c.count);
        EXPECT_EQ(program.drill.PictureScale, c.pictureScale);
        // Listing the pairs takes no random draws.
        EXPECT_EQ(h.draws, 0);
        std::set<std::pair<int32_t, int32_t>> pairs;
        for (int i = 0; i < c.count; ++i) {
            const Problem& p = At(program, i);
            EXPECT_GE(p.Bottom, 0);
            EXPECT_LE(p.Top, c.limit);
            EXPECT_LE(p.Bottom, c.variant->Subtracts() ? p.Top : c.limit);
            EXPECT_EQ(p.Result, c.variant->Subtracts() ? p.Top - p.Bottom : p.Top + p.Bottom);
            EXPECT_EQ(p.Third, 0);
            EXPECT_EQ(p.Status, Pending);
            if (i > 0) {
                const Problem& before = At(program, i - 1);
                // Pairs rise strictly in (top, bottom) order, which, with the distinct count
                // below, means each pair appears once.
                EXPECT_LT(std::pair(before.Top, before.Bottom), std::pair(p.Top, p.Bottom));
            }
            pairs.emplace(p.Top, p.Bottom);
        }
        EXPECT_EQ(static_cast<int>(pairs.size()), c.count) << "no pair twice";
        // The list runs from (0, 0) to (limit, limit).
        EXPECT_EQ(std::pair(At(program, 0).Top, At(program, 0).Bottom), std::pair(0, 0));
        const Problem& last = At(program, c.count - 1);
        EXPECT_EQ(std::pair(last.Top, last.Bottom), std::pair(c.limit, c.limit));
    }
}

TEST(GenerateProblemSet, LargerLevelsDrawAHundredWithinTheirBounds) {
    struct Case {
        const char* name;
        const Variant* variant;
        int16_t level;
        int32_t largest;
        bool threeRows;
    };
    // Subtraction bounds rise 98, 998, 9998 from level 3 to 5. Addition pairs levels 3 and 4 at 98
    // and 5 and 6 at 998, the even level adding a third row. Levels 6 and 99 show that values
    // above the table act as the variant's last level.
    const Case cases[] = {
        {"SubtractionLevel3", &Subtraction, 3, 98, false},
        {"SubtractionLevel4", &Subtraction, 4, 998, false},
        {"SubtractionLevel5", &Subtraction, 5, 9998, false},
        {"SubtractionLevel6AsLevel5", &Subtraction, 6, 9998, false},
        {"AdditionLevel3", &Addition, 3, 98, false},
        {"AdditionLevel4", &Addition, 4, 98, true},
        {"AdditionLevel5", &Addition, 5, 998, false},
        {"AdditionLevel6", &Addition, 6, 998, true},
        {"AdditionLevel99AsLevel6", &Addition, 99, 998, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(*c.variant);
        Program& program = h.program;
        program.settings.Level = c.level;
        // A marker value showing that levels above 2 leave PictureScale alone.
        program.drill.PictureScale = 77;
        // The highest draw for the first problem shows the bound of the level.
        h.script.assign(3, 32767);
        GenerateProblemSet(program);

        ASSERT_EQ(program.drill.ProblemCount, 100);
        EXPECT_EQ(program.drill.Remaining, 100);
        EXPECT_EQ(program.drill.PictureScale, 77) << "left as it was above level 2";
        // The first problem takes the scripted top draws; every problem, scripted or not, must
        // have operands from 11 up to the bound.
        EXPECT_EQ(At(program, 0).Top, c.largest);
        EXPECT_EQ(At(program, 0).Bottom, c.largest);
        EXPECT_EQ(At(program, 0).Third, c.threeRows ? c.largest : 0);
        for (int i = 0; i < 100; ++i) {
            const Problem& p = At(program, i);
            EXPECT_GE(p.Top, 11);
            EXPECT_LE(p.Top, c.largest);
            EXPECT_GE(p.Bottom, 11);
            EXPECT_LE(p.Bottom, c.largest);
            EXPECT_EQ(p.Status, Pending);
            if (c.variant->Subtracts()) {
                EXPECT_GE(p.Top, p.Bottom);
                EXPECT_EQ(p.Result, p.Top - p.Bottom);
            } else if (c.threeRows) {
                EXPECT_GE(p.Third, 11);
                EXPECT_LE(p.Third, c.largest);
                EXPECT_EQ(p.Result, p.Top + p.Bottom + p.Third);
            } else {
                EXPECT_EQ(p.Third, 0);
                EXPECT_EQ(p.Result, p.Top + p.Bottom);
            }
        }
    }
}

TEST(GenerateProblemSet, RejectedDrawsAreDrawnAgainTogether) {
    struct Case {
        const char* name;
        const Variant* variant;
        int16_t level;
        int bound;
        std::initializer_list<int> draws;
        Problem first;
    };
    // Each problem's draws come as a group, and a group with any value below 11, or a subtraction
    // top below its bottom, is dropped whole: 50, 5 fails on 5, so 70, 20 gives 50. Addition draws
    // three values even at two-row levels, so 20, 30, 5 fails on the 5 and 40, 50, 60 gives 40 +
    // 50 = 90 with no third.
    const Case cases[] = {
        {"SubtractionOperandBelowEleven", &Subtraction, 3, 99, {50, 5, 70, 20}, {70, 20, 0, 50}},
        {"SubtractionTopBelowBottom", &Subtraction, 4, 999, {40, 600, 600, 40}, {600, 40, 0, 560}},
        {"SubtractionEqualElevens", &Subtraction, 5, 9999, {11, 11}, {11, 11, 0, 0}},
        {"AdditionThirdCheckedOnTwoRows",
         &Addition,
         3,
         99,
         {20, 30, 5, 40, 50, 60},
         {40, 50, 0, 90}},
        {"AdditionFirstBelowEleven",
         &Addition,
         5,
         999,
         {10, 500, 500, 11, 998, 12},
         {11, 998, 0, 1009}},
        {"AdditionThreeRows", &Addition, 6, 999, {20, 5, 30, 40, 50, 60}, {40, 50, 60, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(*c.variant);
        h.program.settings.Level = c.level;
        h.Queue(c.draws, c.bound);
        GenerateProblemSet(h.program);
        const Problem& p = At(h.program, 0);
        EXPECT_EQ(p.Top, c.first.Top);
        EXPECT_EQ(p.Bottom, c.first.Bottom);
        EXPECT_EQ(p.Third, c.first.Third);
        EXPECT_EQ(p.Result, c.first.Result);
    }
}

TEST(GenerateProblemSet, LevelBelowTheTableGivesTheSmallestSet) {
    for (const Variant* variant : {&Subtraction, &Addition}) {
        SCOPED_TRACE(variant->ProgramName);
        Harness h(*variant);
        // A level below 0 falls back to level 0, giving 21 or 36 problems at scale 50.
        h.program.settings.Level = -3;
        GenerateProblemSet(h.program);
        EXPECT_EQ(h.program.drill.ProblemCount, variant->Subtracts() ? 21 : 36);
        EXPECT_EQ(h.program.drill.PictureScale, 50);
    }
}

TEST(GenerateProblemSet, RestartsCountersAndClock) {
    Harness h(Subtraction);
    DrillState& d = h.program.drill;
    d.RightCount = 4;
    d.WrongCount = 3;
    d.DeductionCount = 2;
    d.StartTime = 1;
    // The harness clock becomes StartTime and the three counters go to zero.
    h.now = 555555;
    GenerateProblemSet(h.program);
    EXPECT_EQ(d.RightCount, 0);
    EXPECT_EQ(d.WrongCount, 0);
    EXPECT_EQ(d.DeductionCount, 0);
    EXPECT_EQ(d.StartTime, 555555);
}

TEST(GenerateProblemSet, RepairsBreakIntervalAndMode) {
    struct Case {
        const char* name;
        int16_t interval;
        int16_t intervalAfter;
        char mode;
        char modeAfter;
    };
    // A BreakInterval of 0 becomes 10 and any other value is kept; Mode keeps 'D', 'X', 'S' and
    // 'T' and turns anything else, including 'P' and lower-case 'd', into 'T'.
    const Case cases[] = {
        {"NoIntervalNoMode", 0, 10, '\0', 'T'},
        {"PaperworkLeftOver", 10, 10, 'P', 'T'},
        {"LowerCase", 10, 10, 'd', 'T'},
        {"Drill", 7, 7, 'D', 'D'},
        {"Test", 10, 10, 'X', 'X'},
        {"Standard", 10, 10, 'S', 'S'},
        {"Tutorial", 10, 10, 'T', 'T'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(Addition);
        h.program.settings.BreakInterval = c.interval;
        h.program.settings.Mode = c.mode;
        GenerateProblemSet(h.program);
        EXPECT_EQ(h.program.settings.BreakInterval, c.intervalAfter);
        EXPECT_EQ(h.program.settings.Mode, c.modeAfter);
    }
}

// Only the first 400 entries are cleared; statuses and the entries above stay as they are.
TEST(GenerateProblemSet, LeavesWhatLiesBeyondTheSetAsItWas) {
    Harness h(Addition);
    Program& program = h.program;
    // A level-2 addition set first fills 441 entries, so stale values lie above the smaller set.
    program.settings.Level = 2;
    GenerateProblemSet(program);
    for (int i = 0; i < ProblemCapacity; ++i) {
        // Marking every entry Solved shows which statuses the next call resets.
        At(program, i).Status = Solved;
    }
    program.settings.Level = 0;
    GenerateProblemSet(program);

    // The 36 level-0 problems are Pending again; entries 36 to 399 are zeroed but keep Solved.
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ(At(program, i).Status, Pending);
    }
    for (int i = 36; i < 400; ++i) {
        const Problem& p = At(program, i);
        EXPECT_EQ(p.Top, 0) << i;
        EXPECT_EQ(p.Bottom, 0) << i;
        EXPECT_EQ(p.Result, 0) << i;
        EXPECT_EQ(p.Status, Solved) << i;
    }
    // Entry 400 of the level-2 set is 19 + 1.
    EXPECT_EQ(At(program, 400).Top, 19);
    EXPECT_EQ(At(program, 400).Bottom, 1);
    // At level 2 the index is top * 21 + bottom, so 400 = 19 * 21 + 1 and 440 = 20 * 21 + 20,
    // whose result is 40.
    EXPECT_EQ(At(program, 440).Result, 40);
}

// Whatever an earlier set left in the table, a 2-row set has no third addend.
TEST(GenerateProblemSet, TwoRowAdditionHasNoThirdAddend) {
    // Levels 0 to 3 and 5 are two-row addition levels; entries are first filled with a third of 77
    // that must not survive.
    for (const int16_t level : std::initializer_list<int16_t>{0, 1, 2, 3, 5}) {
        SCOPED_TRACE(level);
        Harness h(Addition);
        Program& program = h.program;
        for (Problem& p : program.drill.Problems) {
            p = Problem{-1, -1, 77, -1, '?'};
        }
        program.settings.Level = level;
        GenerateProblemSet(program);
        for (int i = 0; i < program.drill.ProblemCount; ++i) {
            EXPECT_EQ(At(program, i).Third, 0) << i;
            EXPECT_EQ(At(program, i).Result, At(program, i).Top + At(program, i).Bottom) << i;
        }
    }
}

class NextProblemTest : public ::testing::Test {
  protected:
    // A level-0 subtraction set: index 7 is 3 - 1, index 20 is 5 - 5.
    NextProblemTest() {
        program.settings.Level = 0;
        // Mode 'T', so NextProblem draws among pending entries instead of stepping through the
        // twelve.
        program.settings.Mode = 'T';
        // Pairs run (0,0); (1,0),(1,1); (2,0..2); (3,0..3), which puts (3,1) at index 7.
        GenerateProblemSet(program);
    }

    Harness h{Subtraction};
    // Declared after h, so these references bind to the harness built just before them.
    Program& program = h.program;
    DrillState& d = program.drill;
};

TEST_F(NextProblemTest, DrawsAPendingProblemAndClearsTheEntry) {
    At(program, 3).Status = Solved;
    // The first draw, 3, hits a Solved entry and is drawn again; the second, 7, is pending and
    // becomes Current.
    h.Queue({3, 7}, 21);
    // Stale entry and mark values that NextProblem must clear.
    SetText(d.Entry, "1234");
    d.MarkDigit[2] = 4;
    SetText(d.MarkText[2], "4");

    EXPECT_EQ(NextProblem(program), 0);
    EXPECT_EQ(d.Current, 7);
    EXPECT_EQ(Text(d.TopText), "   3");
    EXPECT_EQ(Text(d.BottomText), "   1");
    // The cleared entry is four spaces, and marks 1 to 3 become one space with digit 0.
    EXPECT_EQ(Text(d.Entry), "    ");
    for (std::size_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(Text(d.MarkText[k]), " ");
        EXPECT_EQ(d.MarkDigit[k], 0);
    }
}

TEST(NextProblem, AdditionShowsAllThreeOperands) {
    Harness h(Addition);
    h.program.settings.Level = 6;
    // The first queued group makes problem 0 from 998, 11 and 505; the single draw from 100 then
    // selects it.
    h.Queue({998, 11, 505}, 999);
    GenerateProblemSet(h.program);
    h.Queue({0}, 100);
    ASSERT_EQ(NextProblem(h.program), 0);
    EXPECT_EQ(Text(h.program.drill.TopText), " 998");
    EXPECT_EQ(Text(h.program.drill.BottomText), "  11");
    EXPECT_EQ(Text(h.program.drill.ThirdText), " 505");
}

TEST_F(NextProblemTest, ExhaustedSetKeepsTheLastProblemOnScreen) {
    for (int i = 0; i < 21; ++i) {
        At(program, i).Status = i == 7 ? Pending : Solved;
    }
    d.Remaining = 1;
    // Only entry 7 (3 - 1) is pending, so answering 2 brings Remaining to 0.
    h.Queue({7}, 21);
    ASSERT_EQ(NextProblem(program), 0);
    TypeNumber(program, 2);
    ASSERT_EQ(CheckAnswer(program), 0);
    ASSERT_EQ(d.Remaining, 0);

    // With nothing left, NextProblem returns SetExhausted and leaves Current and the operand texts
    // on the last problem.
    EXPECT_EQ(NextProblem(program), SetExhausted);
    EXPECT_EQ(d.Current, 7);
    EXPECT_EQ(Text(d.TopText), "   3");
    EXPECT_EQ(Text(d.BottomText), "   1");
    EXPECT_EQ(Text(d.Entry), "    ");
}

// Answering every problem right ends the set, whatever the level.
TEST(NextProblem, SetEndsWhenEveryProblemIsAnsweredRight) {
    struct Case {
        const char* name;
        const Variant* variant;
        int16_t level;
    };
    const Case cases[] = {
        {"SubtractionLevel0", &Subtraction, 0}, {"SubtractionLevel5", &Subtraction, 5},
        {"AdditionLevel2", &Addition, 2},       {"AdditionLevel4", &Addition, 4},
        {"AdditionLevel6", &Addition, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(*c.variant);
        Program& program = h.program;
        program.settings.Level = c.level;
        GenerateProblemSet(program);
        int answered = 0;
        // The answered cap ends the loop even if SetExhausted never comes, so a failure shows as a
        // count mismatch rather than a hang.
        while (NextProblem(program) == 0 && answered <= program.drill.ProblemCount) {
            TypeNumber(program, CurrentProblem(program).Result);
            ASSERT_NE(CheckAnswer(program), 1);
            ++answered;
        }
        EXPECT_EQ(answered, program.drill.ProblemCount);
        EXPECT_EQ(program.drill.Remaining, 0);
        EXPECT_EQ(program.drill.RightCount, program.drill.ProblemCount);
        EXPECT_EQ(NextProblem(program), SetExhausted);
    }
}

TEST(NextProblem, EachCopyOfARepeatedProblemMustBeAnswered) {
    Harness h(Subtraction);
    Program& program = h.program;
    program.settings.Level = 3;
    for (int i = 0; i < 100; ++i) {
        // The same 50 and 20 are queued for all 100 problems, so the set holds 100 copies of 50 -
        // 20.
        h.Queue({50, 20}, 99);
    }
    GenerateProblemSet(program);
    ASSERT_EQ(At(program, 99).Top, 50);

    // Each copy counts on its own: the set is exhausted only after 30 has been answered a hundred
    // times.
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(NextProblem(program), 0);
        EXPECT_EQ(Text(program.drill.TopText), "  50");
        TypeNumber(program, 30);
        CheckAnswer(program);
    }
    EXPECT_EQ(NextProblem(program), SetExhausted);
}

TEST_F(NextProblemTest, PaperworkStepsThroughTheTwelveWithoutDrawing) {
    program.settings.Mode = 'P';
    // With Current at 0, mode 'P' advances one entry per call without drawing, starting at entry
    // 1.
    d.Current = 0;
    for (int16_t i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(NextProblem(program), 0);
        EXPECT_EQ(d.Current, i);
        FixedText<6> top{};
        // The expected text uses the display's four-wide format.
        FormatText(top, "%4d", static_cast<int>(At(program, i).Top));
        EXPECT_EQ(Text(d.TopText), Text(top));
    }
    EXPECT_EQ(NextProblem(program), SetExhausted);
    // After the twelfth, the call reports SetExhausted with Current at 13.
    EXPECT_EQ(d.Current, 13);
    EXPECT_EQ(h.draws, 0);
}

// A random source stuck on a solved problem must not hang the program.
TEST_F(NextProblemTest, StuckRandomSourceStillFindsThePendingProblem) {
    for (int i = 0; i < 21; ++i) {
        At(program, i).Status = i == 12 ? Pending : Solved;
    }
    d.Remaining = 1;
    // The source is held on one value while every entry but 12 is solved; NextProblem must still
    // reach entry 12.
    h.stuck = 0;
    EXPECT_EQ(NextProblem(program), 0);
    EXPECT_EQ(d.Current, 12);
}

TEST_F(NextProblemTest, CountAboveThePendingProblemsStillEnds) {
    for (int i = 0; i < 21; ++i) {
        At(program, i).Status = Solved;
    }
    // Remaining says 3 although no entry is pending; the call must still return SetExhausted and
    // leave Current at 5.
    d.Remaining = 3;
    d.Current = 5;
    EXPECT_EQ(NextProblem(program), SetExhausted);
    EXPECT_EQ(d.Current, 5);
}

// Standard Test: one problem in the set, so the draws after the first are the choices'.
TEST(StandardTestChoices, FollowTheDraws) {
    struct Case {
        const char* name;
        const Variant* variant;
        int16_t level;
        int32_t result;
        int coin;  // 1 to 100
        int fourth;
        int fifth;
        std::array<int, 5> swaps;  // 1 to 5
        const char* choices;
        int16_t correct;
    };
    // Choice 2 is one above the answer for coins 1 to 50 and one below for 51 to 100. Choice 3 is
    // ten above at levels up to 2 and ten below at higher levels with coins 51 or 100. A drawn
    // fourth or fifth equal to another choice is raised by one until all differ, so draws 7 and 8
    // against 7, 8 and 17 end as 9 and 10.
    const Case cases[] = {
        {"ZeroAnswerGoesBelowZero",
         &Subtraction,
         0,
         0,
         51,
         3,
         4,
         {1, 2, 3, 4, 5},
         "   0|  -1|  10|   3|   4|",
         1},
        {"LowCoinAdds",
         &Addition,
         1,
         7,
         50,
         2,
         19,
         {1, 2, 3, 4, 5},
         "   7|   8|  17|   2|  19|",
         1},
        {"HighLevelTakesTenAway",
         &Subtraction,
         3,
         5,
         100,
         998,
         500,
         {1, 2, 3, 4, 5},
         "   5|   4|  -5| 998| 500|",
         1},
        {"SmallLevelAddsTenOnAHighCoin",
         &Addition,
         2,
         30,
         51,
         19,
         0,
         {1, 2, 3, 4, 5},
         "  30|  29|  40|  19|   0|",
         1},
        {"EqualDistractorsBecomeConsecutive",
         &Addition,
         0,
         30,
         1,
         7,
         7,
         {1, 2, 3, 4, 5},
         "  30|  31|  40|   7|   8|",
         1},
        {"BumpingRepeatsUntilAllDiffer",
         &Subtraction,
         0,
         7,
         1,
         7,
         8,
         {1, 2, 3, 4, 5},
         "   7|   8|  17|   9|  10|",
         1},
        {"LevelAboveTheTableAsTheHighest",
         &Subtraction,
         6,
         5,
         51,
         998,
         2,
         {1, 2, 3, 4, 5},
         "   5|   4|  -5| 998|   2|",
         1},
        {"Shuffled", &Subtraction, 0, 7, 1, 2, 3, {5, 1, 3, 2, 4}, "   8|   2|  17|   7|   3|", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(*c.variant);
        Program& program = h.program;
        program.settings.Level = c.level;
        program.settings.Mode = 'S';
        program.drill.ProblemCount = 1;
        program.drill.Remaining = 1;
        At(program, 0) = Problem{c.result, 0, 0, c.result, Pending};
        // The fourth and fifth draws use bound 20 at table levels up to 2 and 999 above.
        const int bound = TableLevel(program) <= 2 ? 20 : 999;
        // Queued in the order consumed: the pick from a set of one, the coin, the fourth and fifth
        // choices, then five swap positions; coin and swaps are written 1-based and queued
        // 0-based.
        h.Queue({0}, 1);
        h.Queue({c.coin - 1}, 100);
        h.Queue({c.fourth, c.fifth}, bound);
        for (const int j : c.swaps) {
            h.Queue({j - 1}, 5);
        }
        ASSERT_EQ(NextProblem(program), 0);
        EXPECT_EQ(Choices(program), c.choices);
        EXPECT_EQ(program.drill.CorrectChoice, c.correct);
        EXPECT_TRUE(h.script.empty()) << "draws left over";
    }
}

TEST(StandardTestChoices, AlwaysFiveDifferentWithTheAnswerAmongThem) {
    for (const auto& [variant, level] :
         {std::pair{&Subtraction, int16_t{0}}, std::pair{&Subtraction, int16_t{5}},
          std::pair{&Addition, int16_t{2}}, std::pair{&Addition, int16_t{6}}}) {
        SCOPED_TRACE(std::string(variant->ProgramName) + " level " + std::to_string(level));
        Harness h(*variant);
        Program& program = h.program;
        program.settings.Level = level;
        program.settings.Mode = 'S';
        // A full generated set, so each round works on a real drawn problem.
        GenerateProblemSet(program);
        // Across 300 rounds of unscripted draws, the five texts must differ and CorrectChoice,
        // from 1 to 5, must name the slot holding the answer in four-wide format.
        for (int round = 0; round < 300; ++round) {
            ASSERT_EQ(NextProblem(program), 0);
            std::set<std::string> texts;
            for (std::size_t i = 1; i <= 5; ++i) {
                texts.emplace(Text(program.drill.ChoiceText[i]));
            }
            EXPECT_EQ(texts.size(), 5u) << Choices(program);
            FixedText<10> right{};
            FormatText(right, "%4d", static_cast<int>(CurrentProblem(program).Result));
            const auto correct = static_cast<std::size_t>(program.drill.CorrectChoice);
            ASSERT_GE(correct, 1u);
            ASSERT_LE(correct, 5u);
            EXPECT_EQ(Text(program.drill.ChoiceText[correct]), Text(right));
        }
    }
}

}  // namespace
}  // namespace zotal
