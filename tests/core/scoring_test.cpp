/*
 * Pins down how a drill's score, grade, time and counter texts follow from its inputs: the right,
 * wrong and deduction counts, the two scoring switches, the level and the elapsed seconds. It also
 * covers the Points and GradeOf helpers behind them and the WaitSeconds pause. The Score helper
 * writes every input into a Harness's program, takes the start time from the harness clock and
 * then moves that clock on, so UpdateScore sees exactly `seconds` elapsed. Every case uses a new
 * Harness, so no earlier row leaks in.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "core/engine.h"
#include "harness.h"

namespace zotal {
namespace {

using testing::Harness;

struct Counts {
    int16_t right = 0;
    int16_t wrong = 0;
    int16_t deductions = 0;
};

struct Switches {
    bool subtractWrong = false;
    bool divideByTime = false;
};

// Sets the inputs of the score and recomputes it `seconds` after the set was started.
void Score(Harness& h, int16_t level, Counts counts, Switches switches, int32_t seconds) {
    Program& program = h.program;
    program.settings.Level = level;
    program.settings.SubtractWrong = switches.subtractWrong ? 'Y' : 'N';
    program.settings.DivideByTime = switches.divideByTime ? 'Y' : 'N';
    program.drill.RightCount = counts.right;
    program.drill.WrongCount = counts.wrong;
    program.drill.DeductionCount = counts.deductions;
    // StartTime is taken before the clock moves, so a negative `seconds` leaves the clock behind
    // the start, as ClockBehindTheStart needs.
    program.drill.StartTime = h.now;
    h.now += seconds;
    UpdateScore(program);
}

TEST(UpdateScore, FollowsCountsSwitchesAndTime) {
    struct Case {
        const char* name;
        const Variant* variant;
        int16_t level;
        Counts counts;
        Switches switches;
        int32_t seconds;
        double minutes;
        double score;
        std::string_view scoreText;
        std::string_view timeText;
        int16_t grade;
    };
    // The rows show the rule. The right count, less the wrong answers when SubtractWrong is on and
    // less the deductions always, goes through Points. With DivideByTime that is divided by the
    // minutes: elapsed minutes over the level's factor, never below 1. For TwelveMinutesOnLevel3,
    // 720 s is 12 minutes, 12 / 4 gives 3, and 214 / 3 gives 71.333. TimeText shows the undivided
    // minutes, negative ones included. The score field is 8 wide for Subtraction and 7 for
    // Addition.
    const Case cases[] = {
        {"NewSetSubtraction",
         &Subtraction,
         0,
         {},
         {},
         0,
         1.0,
         0,
         "Score->   0.000",
         "Time:  0.00",
         0},
        {"NewSetAddition", &Addition, 0, {}, {}, 0, 1.0, 0, "Score->  0.000", "Time:  0.00", 0},
        {"TenRight",
         &Subtraction,
         2,
         {10, 0, 0},
         {},
         0,
         1.0,
         104,
         "Score-> 104.000",
         "Time:  0.00",
         1},
        {"FiveWrongSubtracted",
         &Addition,
         1,
         {10, 5, 0},
         {true, false},
         0,
         1.0,
         25,
         "Score-> 25.000",
         "Time:  0.00",
         0},
        {"WrongIgnoredWhenSwitchedOff",
         &Subtraction,
         1,
         {10, 5, 0},
         {},
         0,
         1.0,
         104,
         "Score-> 104.000",
         "Time:  0.00",
         1},
        {"MoreWrongThanRightScoresNothing",
         &Subtraction,
         0,
         {0, 3, 0},
         {true, false},
         0,
         1.0,
         0,
         "Score->   0.000",
         "Time:  0.00",
         0},
        {"DeductionsAlwaysCount",
         &Subtraction,
         0,
         {10, 0, 2},
         {},
         0,
         1.0,
         64,
         "Score->  64.000",
         "Time:  0.00",
         0},
        {"Eight", &Addition, 0, {8, 0, 0}, {}, 0, 1.0, 64, "Score-> 64.000", "Time:  0.00", 0},
        {"Nine", &Addition, 0, {9, 0, 0}, {}, 0, 1.0, 84, "Score-> 84.000", "Time:  0.00", 0},
        {"Fifteen", &Addition, 0, {15, 0, 0}, {}, 0, 1.0, 204, "Score->204.000", "Time:  0.00", 2},
        {"Sixteen", &Addition, 0, {16, 0, 0}, {}, 0, 1.0, 214, "Score->214.000", "Time:  0.00", 2},
        {"Twenty", &Addition, 0, {20, 0, 0}, {}, 0, 1.0, 254, "Score->254.000", "Time:  0.00", 2},
        {"AboveThreeHundred",
         &Addition,
         0,
         {26, 0, 0},
         {},
         0,
         1.0,
         314,
         "Score->314.000",
         "Time:  0.00",
         3},
        {"TwelveMinutesOnLevel3",
         &Subtraction,
         3,
         {16, 0, 0},
         {false, true},
         720,
         3.0,
         214.0 / 3,
         "Score->  71.333",
         "Time: 12.00",
         0},
        {"TopSubtractionLevelDividesByRawMinutes",
         &Subtraction,
         5,
         {16, 0, 0},
         {false, true},
         120,
         2.0,
         107,
         "Score-> 107.000",
         "Time:  2.00",
         1},
        {"UpToAMinuteCountsAsOne",
         &Subtraction,
         5,
         {16, 0, 0},
         {false, true},
         45,
         1.0,
         214,
         "Score-> 214.000",
         "Time:  0.75",
         2},
        {"ClockBehindTheStart",
         &Addition,
         0,
         {4, 0, 0},
         {false, true},
         -90,
         1.0,
         16,
         "Score-> 16.000",
         "Time: -1.50",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(*c.variant);
        Score(h, c.level, c.counts, c.switches, c.seconds);
        const DrillState& d = h.program.drill;
        EXPECT_DOUBLE_EQ(d.Minutes, c.minutes);
        EXPECT_DOUBLE_EQ(d.Score, c.score);
        EXPECT_EQ(Text(d.ScoreText), c.scoreText);
        EXPECT_EQ(Text(d.TimeText), c.timeText);
        EXPECT_EQ(d.Grade, c.grade);
    }
}

// The programs and the teacher's report share these points.
TEST(Points, CountRightAnswersProgressively) {
    const struct {
        const char* name;
        int16_t n;
        int32_t points;
    } cases[] = {
        {"None", 0, 0},       {"Three", 3, 9},
        {"Eight", 8, 64},     {"Nine", 9, 84},
        {"Fifteen", 15, 204}, {"Sixteen", 16, 214},
        {"Thirty", 30, 354},  {"NegativeScoresNothing", -3, 0},
        {"MinusOne", -1, 0},  {"LowestSixteenBit", INT16_MIN, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Points(c.n), c.points);
    }
}

// More mistakes than right answers are no reward: no points, no penguin, whatever the
// switches do with the time.
TEST(UpdateScore, MistakesBeyondTheRightAnswersScoreNothing) {
    struct Case {
        const char* name;
        Counts counts;
        Switches switches;
        int32_t seconds;
    };
    // 181 wrong nets -181, whose square 32761 still fits in 16 bits, yet the expected score is 0:
    // a negative net scores nothing. The last row nets 1 - 1 - 1 = -1, so dividing by 30 s still
    // leaves 0.
    const Case cases[] = {
        {"OneWrong", {0, 1, 0}, {true, false}, 0},
        {"TwoWrong", {0, 2, 0}, {true, false}, 0},
        {"ElevenWrong", {0, 11, 0}, {true, false}, 0},
        {"HundredsWrongInSixteenBits", {0, 181, 0}, {true, false}, 0},
        {"OneRightOneWrongOneChargedHelpByTime", {1, 1, 1}, {true, true}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(Subtraction);
        Score(h, 3, c.counts, c.switches, c.seconds);
        const DrillState& d = h.program.drill;
        EXPECT_EQ(d.Score, 0.0);
        EXPECT_EQ(Text(d.ScoreText), "Score->   0.000");
        EXPECT_EQ(d.Grade, 0);
    }
}

// A penguin for each threshold the score passes; reaching one exactly is not passing it.
TEST(GradeOf, CountsTheThresholdsPassed) {
    // The thresholds are 100, 200 and 300, and each counts only when the score is strictly above
    // it.
    const struct {
        const char* name;
        double score;
        int16_t grade;
    } cases[] = {
        {"Nothing", 0, 0},
        {"ExactlyHundred", 100, 0},
        {"JustAboveHundred", 100.001, 1},
        {"ExactlyTwoHundred", 200, 1},
        {"JustAboveTwoHundred", 200.5, 2},
        {"ExactlyThreeHundred", 300, 2},
        {"AboveThreeHundred", 32761, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GradeOf(c.score), c.grade);
    }
}

TEST(UpdateScore, CountTextsShowTheCounters) {
    Harness h(Addition);
    // Right pads 7 to three places; Wrong fills all three with 123.
    Score(h, 0, {7, 123, 0}, {}, 0);
    EXPECT_EQ(Text(h.program.drill.RightText), "Right:  7");
    EXPECT_EQ(Text(h.program.drill.WrongText), "Wrong:123");
}

TEST(UpdateScore, TimeIsDividedByTheLevelFactor) {
    struct Case {
        const char* name;
        const Variant* variant;
        int16_t level;
        int factor;
    };
    // The factors by level are: 2 for levels 0 and 1, 4 for 2 and 3, and 6 for 4. Level 5 has
    // factor 1 in Subtraction, while Addition uses 6 at levels 5 and 6. Levels out of range use
    // the factor of the nearest level. Every row runs 24 minutes, so the minutes are 24 over the
    // factor and the score is 214 over those.
    const Case cases[] = {
        {"Subtraction0", &Subtraction, 0, 2},
        {"Subtraction1", &Subtraction, 1, 2},
        {"Subtraction2", &Subtraction, 2, 4},
        {"Subtraction3", &Subtraction, 3, 4},
        {"Subtraction4", &Subtraction, 4, 6},
        {"Subtraction5", &Subtraction, 5, 1},
        {"SubtractionLevel6As5", &Subtraction, 6, 1},
        {"SubtractionNegativeAs0", &Subtraction, -1, 2},
        {"Addition0", &Addition, 0, 2},
        {"Addition1", &Addition, 1, 2},
        {"Addition2", &Addition, 2, 4},
        {"Addition3", &Addition, 3, 4},
        {"Addition4", &Addition, 4, 6},
        {"Addition5", &Addition, 5, 6},
        {"Addition6", &Addition, 6, 6},
        {"AdditionLevel9As6", &Addition, 9, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(*c.variant);
        Score(h, c.level, {16, 0, 0}, {false, true}, 24 * 60);
        EXPECT_EQ(Text(h.program.drill.TimeText), "Time: 24.00");
        EXPECT_DOUBLE_EQ(h.program.drill.Minutes, 24.0 / c.factor);
        EXPECT_DOUBLE_EQ(h.program.drill.Score, 214.0 / (24.0 / c.factor));
    }
}

TEST(UpdateScore, NothingAccumulatesBetweenCalls) {
    Harness h(Subtraction);
    Score(h, 3, {12, 2, 1}, {true, true}, 600);
    const double first = h.program.drill.Score;
    // Two more calls with the clock unmoved must keep the score and the minutes, 600 / 60 / 4 =
    // 2.5, so each call recomputes from its inputs.
    UpdateScore(h.program);
    UpdateScore(h.program);
    EXPECT_DOUBLE_EQ(h.program.drill.Score, first);
    EXPECT_DOUBLE_EQ(h.program.drill.Minutes, 600.0 / 60 / 4);
}

TEST(RestartCounters, ScoreStartsAfreshFromNow) {
    Harness h(Subtraction);
    Program& program = h.program;
    program.settings.Level = 0;
    program.drill.RightCount = 12;
    program.drill.WrongCount = 3;
    program.drill.DeductionCount = 2;
    // StartTime sits 6000 s in the past, yet only the 90 s after RestartCounters show, so the
    // restart sets the start to now as well as zeroing the counters.
    program.drill.StartTime = h.now - 6000;
    RestartCounters(program);
    h.now += 90;
    UpdateScore(program);
    EXPECT_EQ(Text(program.drill.TimeText), "Time:  1.50");
    EXPECT_EQ(Text(program.drill.RightText), "Right:  0");
    EXPECT_EQ(Text(program.drill.WrongText), "Wrong:  0");
    EXPECT_EQ(program.drill.DeductionCount, 0);
    EXPECT_EQ(program.drill.Score, 0.0);
}

TEST(WaitSeconds, ReturnsOnceTheClockHasAdvanced) {
    for (const int16_t seconds : std::initializer_list<int16_t>{0, 1, 5}) {
        SCOPED_TRACE(seconds);
        Harness h(Subtraction);
        int waits = 0;
        // Each call stands for one wait. It counts itself, moves the harness clock one second and
        // returns true to keep waiting, so n seconds take exactly n waits and 0 seconds take none.
        h.program.WaitHook = [&] {
            ++waits;
            ++h.now;
            return true;
        };
        const int32_t start = h.now;
        EXPECT_EQ(WaitSeconds(h.program, seconds), 0);
        EXPECT_EQ(h.now - start, seconds);
        EXPECT_EQ(waits, seconds);
    }
}

TEST(WaitSeconds, ClockSetBackStillEnds) {
    Harness h(Subtraction);
    int waits = 0;
    h.program.WaitHook = [&] {
        // The first wait sets the clock back an hour; the bound of 4 waits shows WaitSeconds does
        // not stay until the clock regains the old start.
        h.now += ++waits == 1 ? -3600 : 1;
        return true;
    };
    EXPECT_EQ(WaitSeconds(h.program, 2), 0);
    EXPECT_LE(waits, 4);
}

TEST(WaitSeconds, EndsAtOnceWhenTheHookSaysSo) {
    Harness h(Subtraction);
    int waits = 0;
    // Returning false makes WaitSeconds stop. The third call returns false, so it ends after 3
    // waits though 5 seconds were asked and no time passed, and it still returns 0.
    h.program.WaitHook = [&] { return ++waits < 3; };  // the clock never moves
    EXPECT_EQ(WaitSeconds(h.program, 5), 0);
    EXPECT_EQ(waits, 3);
}

}  // namespace
}  // namespace zotal
