#include "worksheet.h"

#include <algorithm>
#include <vector>

#include "problem_set.h"
#include "program.h"
#include "stored_mode.h"

namespace zotal {

namespace {

bool Printable(const Problem& p) {
    return p.Top != 0 && p.Bottom != 0;
}

int16_t Count(const Program& program) {
    return std::clamp<int16_t>(program.drill.ProblemCount, 0, ProblemCapacity);
}

bool AnyPendingPrintable(const Program& program) {
    const auto& problems = program.drill.Problems;
    return std::any_of(problems.begin(), problems.begin() + Count(program),
                       [](const Problem& p) { return p.Status == Pending && Printable(p); });
}

// Any problem of the set with both operands non-zero, solved or not.
int16_t PickFromWholeSet(Program& program) {
    std::vector<int16_t> candidates;
    for (int16_t i = 0; i < Count(program); ++i) {
        if (Printable(program.drill.Problems[static_cast<std::size_t>(i)])) {
            candidates.push_back(i);
        }
    }
    if (candidates.empty()) {
        return program.drill.Current;
    }
    const auto size = static_cast<int32_t>(candidates.size());
    return candidates[static_cast<std::size_t>(Draw(program, size))];
}

}  // namespace

void ChooseWorksheetProblems(Program& program) {
    const Settings& s = program.settings;
    DrillState& d = program.drill;
    RestoreStoredMode(program);

    // A stored mode of 'P' (a damaged file) would step through the worksheet instead of drawing.
    bool drawing = s.Mode != 'P' && AnyPendingPrintable(program);
    // Far more draws than finding one of the pending problems needs. A pick that still fails
    // means a stuck random source: the remaining picks then come from the whole set at once.
    constexpr int MaximumDraws = 1000;
    for (std::size_t i = 1; i <= 12; ++i) {
        bool found = false;
        for (int tries = 0; drawing && tries < MaximumDraws; ++tries) {
            if (NextProblem(program) == SetExhausted) {
                break;
            }
            if (Printable(CurrentProblem(program))) {
                found = true;
                break;
            }
        }
        if (!found) {
            drawing = false;
            d.Current = PickFromWholeSet(program);
        }
        d.WorksheetPicks[i] = d.Current;
    }
}

}  // namespace zotal
