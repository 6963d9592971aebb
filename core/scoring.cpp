/*
 * Derives the shown time, counts, score and grade afresh from the counters and the clock on each
 * UpdateScore call, so RestartCounters must have set StartTime first. Points maps the net count of
 * right answers to points. WaitSeconds polls the seconds clock until enough time has passed.
 */
#include "scoring.h"

#include <chrono>
#include <thread>

#include "program.h"

namespace zotal {

int32_t Points(int16_t n) {
    if (n <= 0) {
        return 0;  // more mistakes than right answers earn nothing, never a square
    }
    if (n <= 8) {
        return n * n;
    }
    if (n <= 15) {
        // Continues the square curve without a jump: n of 9 gives 20*1+64 = 84, and n of 15 gives
        // 204, where the last piece starts.
        return 20 * (n - 8) + 64;
    }
    return 10 * (n - 15) + 204;
}

void UpdateScore(Program& program) {
    DrillState& d = program.drill;
    const Settings& s = program.settings;

    const double elapsed = static_cast<double>(program.Clock()) - static_cast<double>(d.StartTime);
    d.Minutes = elapsed / 60.0;
    FormatText(d.TimeText, "Time: %5.2f", d.Minutes);
    FormatText(d.RightText, "Right:%3d", static_cast<int>(d.RightCount));
    FormatText(d.WrongText, "Wrong:%3d", static_cast<int>(d.WrongCount));

    // TimeText already holds the unscaled minutes; this scaled value only divides the points. With
    // factor 2, 3 minutes give 1.5, while anything up to 2 minutes floors to 1, so a quick set
    // never multiplies its points.
    d.Minutes /= program.variant->TimeFactor[static_cast<std::size_t>(TableLevel(program))];
    if (d.Minutes <= 1.0) {
        d.Minutes = 1.0;
    }

    int16_t n = d.RightCount;
    if (IsOn(s.SubtractWrong)) {
        n = static_cast<int16_t>(n - d.WrongCount);
    }
    n = static_cast<int16_t>(n - d.DeductionCount);

    double points = Points(n);
    if (IsOn(s.DivideByTime)) {
        points /= d.Minutes;
    }
    d.Score = points;
    FormatText(d.ScoreText, program.variant->ScoreFormat, points);
    d.Grade = GradeOf(points);
}

int16_t GradeOf(double score) {
    return score > 300 ? 3 : score > 200 ? 2 : score > 100 ? 1 : 0;
}

void RestartCounters(Program& program) {
    DrillState& d = program.drill;
    d.StartTime = program.Clock();
    d.SetStart = program.WallClock();
    d.RightCount = 0;
    d.WrongCount = 0;
    d.DeductionCount = 0;
}

int16_t WaitSeconds(Program& program, int16_t seconds) {
    int32_t start = program.Clock();
    for (int32_t now = start; now - start < seconds; now = program.Clock()) {
        if (now < start) {
            start = now;  // the clock was set back: wait from here rather than for hours
        }
        if (program.WaitHook) {
            if (!program.WaitHook()) {
                break;
            }
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    return 0;
}

}  // namespace zotal
