/*
 * Puts the current problem's result into CorrectText and flags the problem to move on at the next
 * command; ClearFinishedProblem drops both pending flags.
 */
#include "right_answer.h"

#include "program.h"

namespace zotal {

void FormatCorrectText(Program& program) {
    FormatText(program.drill.CorrectText, "%4d", static_cast<int>(CurrentProblem(program).Result));
}

void ShowRightAnswer(Program& program) {
    program.drill.AdvancePending = 'y';
    FormatCorrectText(program);
}

void ClearFinishedProblem(DrillState& drill) {
    drill.AdvancePending = 'n';
    drill.PictureShown = 'n';
}

}  // namespace zotal
