#pragma once

// The right answer that stands in the answer place instead of the entry until the next command
// moves on: after a wrong answer and after the Answer help. It does not check the entry
// (CheckAnswer does) and does not move on.

namespace zotal {

struct DrillState;
struct Program;

// CorrectText: the current problem's result, "%4d".
void FormatCorrectText(Program& program);

// Holds the problem with its right answer shown: the next command of any kind moves on.
void ShowRightAnswer(Program& program);

// A new problem came on screen without the command handler's move-on (a new window, a new set,
// a worksheet read): nothing of a finished one may linger, neither its answer shown nor a
// picture waiting to be erased.
void ClearFinishedProblem(DrillState& drill);

}  // namespace zotal
