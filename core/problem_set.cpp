/*
 * Fills DrillState::Problems with a level's pool and puts the next problem on screen. Levels 0 to
 * 2 list every operand pair up to 5, 10 or 20; higher levels draw 100 random problems whose
 * operands start at 11 and stay below the variant's DrawBound. GenerateProblemSet sets
 * ProblemCount and Remaining, which NextProblem needs before it picks a pending entry at random
 * (or, in correction mode 'P', steps through entries 1 to 12). It then formats the operands for
 * display and, in mode 'S', builds five choices.
 */
#include "problem_set.h"

#include <algorithm>
#include <utility>

#include "answer_entry.h"
#include "program.h"
#include "right_answer.h"
#include "scoring.h"

namespace zotal {

namespace {

// Addition's listed level 2 fills 21 × 21 = 441 entries, more than the 400 cleared here;
// subtraction's fills 231.
constexpr int ClearedEntries = 400;
constexpr int RandomSetSize = 100;
constexpr int MinimumOperand = 11;

int ListedSet(Program& program, int n) {
    const bool subtracts = program.variant->Subtracts();
    int count = 0;
    for (int top = 0; top <= n; ++top) {
        // Subtraction keeps the bottom at most the top, so no difference is negative: a limit of 5
        // gives 21 problems, against 36 for addition.
        const int lastBottom = subtracts ? top : n;
        for (int bottom = 0; bottom <= lastBottom; ++bottom) {
            Problem& p = program.drill.Problems[static_cast<std::size_t>(count++)];
            p.Top = top;
            p.Bottom = bottom;
            if (!subtracts) {
                p.Third = 0;  // entries above 399 are not cleared beforehand
            }
            p.Result = subtracts ? top - bottom : top + bottom;
            p.Status = Pending;
        }
    }
    return count;
}

Problem DrawSubtraction(Program& program, int32_t bound) {
    Problem p;
    do {
        p.Top = Draw(program, bound);
        p.Bottom = Draw(program, bound);
    } while (p.Top < MinimumOperand || p.Bottom < MinimumOperand || p.Top < p.Bottom);
    p.Result = p.Top - p.Bottom;
    return p;
}

Problem DrawAddition(Program& program, int32_t bound, bool threeRows) {
    Problem p;
    do {
        p.Top = Draw(program, bound);
        p.Bottom = Draw(program, bound);
        p.Third = Draw(program, bound);
    } while (p.Top < MinimumOperand || p.Bottom < MinimumOperand || p.Third < MinimumOperand);
    if (!threeRows) {
        p.Third = 0;
    }
    p.Result = p.Top + p.Bottom + p.Third;
    return p;
}

int RandomSet(Program& program, int16_t level) {
    const std::size_t index = static_cast<std::size_t>(level);
    const int32_t bound = program.variant->DrawBound[index];
    const bool threeRows = program.variant->ThreeRows[index];
    for (int i = 0; i < RandomSetSize; ++i) {
        Problem p = program.variant->Subtracts() ? DrawSubtraction(program, bound)
                                                 : DrawAddition(program, bound, threeRows);
        p.Status = Pending;
        program.drill.Problems[static_cast<std::size_t>(i)] = p;
    }
    return RandomSetSize;
}

// Standard Test: the right answer, two near misses and two random numbers, all different,
// shuffled.
void BuildChoices(Program& program) {
    DrillState& d = program.drill;
    const int16_t level = TableLevel(program);
    const int32_t r = CurrentProblem(program).Result;
    // Index 0 is unused; the choices are 1 to 5.
    std::array<int32_t, 6> c{};
    c[1] = r;
    const int32_t coin = Draw(program, 100) + 1;
    c[2] = coin > 50 ? r - 1 : r + 1;
    // A coin over 50 puts the misses below the answer, otherwise above, and the tens miss goes
    // below only from level 3 on. For r = 28 at level 3, coin 70 gives 27 and 18, and coin 30
    // gives 29 and 38.
    c[3] = coin > 50 && level >= 3 ? r - 10 : r + 10;
    const int32_t bound = level <= 2 ? 20 : 999;
    c[4] = Draw(program, bound);
    c[5] = Draw(program, bound);

    // c[1] is never bumped, so r stays in it, and the scan ends only once all five differ. With
    // 28, 27, 18, 27, 5, the fourth becomes 28 and then, on the rescan, 29.
    for (int i = 1; i <= 5; ++i) {
        for (int j = i + 1; j <= 5; ++j) {
            if (c[static_cast<std::size_t>(i)] == c[static_cast<std::size_t>(j)]) {
                ++c[static_cast<std::size_t>(j)];
                i = 0;  // scan again from the first pair
                break;
            }
        }
    }
    for (std::size_t i = 1; i <= 5; ++i) {
        // Each position is swapped with a random one of 1 to 5.
        const auto j = static_cast<std::size_t>(Draw(program, 5) + 1);
        std::swap(c[i], c[j]);
    }
    for (int16_t i = 1; i <= 5; ++i) {
        // The five differ, so exactly one of them matches r.
        if (c[static_cast<std::size_t>(i)] == r) {
            d.CorrectChoice = i;
        }
        FormatText(d.ChoiceText[static_cast<std::size_t>(i)], "%4d",
                   static_cast<int>(c[static_cast<std::size_t>(i)]));
    }
}

// The random search for a pending problem, which a broken count or random source could turn
// into an endless loop: after many misses, take the first pending entry instead.
bool DrawPending(Program& program) {
    DrillState& d = program.drill;
    const int count = std::clamp<int>(d.ProblemCount, 0, ProblemCapacity);
    for (int tries = 0; tries < 64 * ProblemCapacity; ++tries) {
        // Draw gives 0 to count - 1, so only entries of this set are tried.
        const auto index = static_cast<int16_t>(Draw(program, count));
        if (d.Problems[static_cast<std::size_t>(index)].Status == Pending) {
            d.Current = index;
            return true;
        }
    }
    for (int16_t i = 0; i < count; ++i) {
        if (d.Problems[static_cast<std::size_t>(i)].Status == Pending) {
            d.Current = i;
            return true;
        }
    }
    return false;
}

}  // namespace

void GenerateProblemSet(Program& program) {
    DrillState& d = program.drill;
    Settings& s = program.settings;
    // Status is not cleared here; ListedSet and RandomSet set Pending on each entry they write.
    for (int i = 0; i < ClearedEntries; ++i) {
        Problem& p = d.Problems[static_cast<std::size_t>(i)];
        p.Top = p.Bottom = p.Result = 0;
        if (!program.variant->Subtracts()) {
            p.Third = 0;
        }
    }

    const int16_t level = TableLevel(program);
    constexpr std::array<int, 3> listedLimit{5, 10, 20};
    const int count = level <= 2 ? ListedSet(program, listedLimit[static_cast<std::size_t>(level)])
                                 : RandomSet(program, level);
    d.ProblemCount = static_cast<int16_t>(count);
    d.Remaining = static_cast<int16_t>(count);

    RestartCounters(program);
    ClearFinishedProblem(program.drill);

    // Levels above 2 keep the scale of the previous set.
    constexpr std::array<int16_t, 3> pictureScale{50, 25, 10};
    if (level <= 2) {
        d.PictureScale = pictureScale[static_cast<std::size_t>(level)];
    }
    if (s.BreakInterval == 0) {
        s.BreakInterval = 10;
    }
    // Any mode but the four drill modes, correction mode 'P' among them, falls back to 'T'.
    if (s.Mode != 'D' && s.Mode != 'X' && s.Mode != 'T' && s.Mode != 'S') {
        s.Mode = 'T';
    }
}

int16_t NextProblem(Program& program) {
    DrillState& d = program.drill;
    ClearEntry(d);

    if (program.settings.Mode == 'P') {
        // A negative Current counts as 0, so the first step shows entry 1.
        d.Current = static_cast<int16_t>(std::max<int>(d.Current, 0) + 1);
        if (d.Current > 12) {
            return SetExhausted;
        }
    } else if (d.Remaining < 1 || !DrawPending(program)) {
        return SetExhausted;
    }

    const Problem& p = CurrentProblem(program);
    FormatText(d.TopText, "%4d", static_cast<int>(p.Top));
    FormatText(d.BottomText, "%4d", static_cast<int>(p.Bottom));
    if (!program.variant->Subtracts()) {
        FormatText(d.ThirdText, "%4d", static_cast<int>(p.Third));
    }
    if (program.settings.Mode == 'S') {
        BuildChoices(program);
    }
    // The problem's time starts here, once its texts and choices are ready.
    d.ProblemStart = program.Clock();
    d.HelpsUsed = 0;
    return 0;
}

}  // namespace zotal
