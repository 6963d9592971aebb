#pragma once

#include <cstdint>

#include "fixed_text.h"

namespace zotal {

struct Problem {
    int32_t Top = 0;
    int32_t Bottom = 0;
    int32_t Third = 0;  // third addend of the 3-row addition levels
    int32_t Result = 0;
    char Status = '\0';  // 'x' pending, 'y' answered right
};

inline constexpr int ProblemCapacity = 500;
inline constexpr char Pending = 'x';
inline constexpr char Solved = 'y';

inline constexpr int16_t SetExhausted = 99;  // NextProblem
inline constexpr int16_t BreakDue = 99;      // CheckAnswer
inline constexpr int16_t KeyClear = 98;      // EnterKey
inline constexpr int16_t KeyMark = 99;       // EnterKey

// The drill in progress. Arrays numbered from 1 keep an unused slot 0.
struct DrillState {
    std::array<Problem, ProblemCapacity> Problems{};
    int16_t ProblemCount = 0;
    int16_t Remaining = 0;
    int16_t Current = 0;
    int16_t PictureScale = 0;
    FixedText<6> TopText{};
    FixedText<6> BottomText{};
    FixedText<6> ThirdText{};
    std::array<FixedText<10>, 6> ChoiceText{};  // [1..5]
    int16_t CorrectChoice = 0;

    // Entry: thousands, hundreds, tens, ones; a blank is an empty place.
    FixedText<5> Entry{' ', ' ', ' ', ' ', '\0'};
    std::array<FixedText<4>, 4> MarkText{};  // [1..3]: tens, hundreds, thousands; "-1" fits
    std::array<int16_t, 4> MarkDigit{};      // [1..3]
    char Direction = 'l';
    FixedText<2> DirectionText{'L', '\0'};
    FixedText<6> CorrectText{};
    int16_t RightCount = 0;
    int16_t WrongCount = 0;

    int16_t DeductionCount = 0;
    int32_t StartTime = 0;
    double Minutes = 0.0;
    double Score = 0.0;
    int16_t Grade = 0;
    FixedText<20> TimeText{};
    FixedText<20> RightText{};
    FixedText<20> WrongText{};
    FixedText<20> ScoreText{};

    char AdvancePending = 'n';
    char PictureShown = 'n';
    std::array<int16_t, 13> WorksheetPicks{};  // [1..12]

    // For the answer history: when the set began (time of day), the session, when the problem
    // on screen came, the helps used on
    // it, and the Standard Test choice last taken.
    int64_t SetStart = 0;
    int64_t SessionStart = 0;
    int32_t ProblemStart = 0;
    unsigned HelpsUsed = 0;
    int16_t ChosenChoice = 0;
};

}  // namespace zotal
