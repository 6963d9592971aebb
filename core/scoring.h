#pragma once

// Time, counters and score as the work window shows them, recomputed from the counters and the
// clock on every call; nothing accumulates between calls. Also restarting the counters and the
// clock, and the engine's blocking wait.

#include <cstdint>

#include "translatable.h"

namespace zotal {

struct Program;

// The counters' words; each counter text is its word followed by its number field
// ("Right:  3", "Time:  1.25", "Score-> 12.000"), so a window can show a translated word
// before the very same number.
inline constexpr const char* TimeWord = Translatable("Counters", "Time:");
inline constexpr const char* RightWord = Translatable("Counters", "Right:");
inline constexpr const char* WrongWord = Translatable("Counters", "Wrong:");
inline constexpr const char* ScoreWord = Translatable("Counters", "Score->");

void UpdateScore(Program& program);

// The points for n right answers after what is subtracted from them: none when nothing is
// left (n of 0 or below), n squared up to 8, then 20 a step up to 15, then 10 a step. The
// teacher's report scores sessions with it as well.
int32_t Points(int16_t n);

// The reward pictures a score earns: one for each of 100, 200 and 300 it passes (exactly 100
// earns none).
int16_t GradeOf(double score);

// Right, wrong and deductions back to 0 and the clock from now: a new set or a worksheet.
void RestartCounters(Program& program);

// Returns 0 once the seconds clock has advanced by at least `seconds`, or as soon as the wait
// hook answers that the wait is to end.
int16_t WaitSeconds(Program& program, int16_t seconds);

}  // namespace zotal
