#pragma once

// Choosing the twelve problems of a printed worksheet.

namespace zotal {

struct Program;

// Puts the stored mode back after a correction, then fills WorksheetPicks[1..12] with pending
// problems whose first two operands are not 0, drawn as NextProblem draws them (repeats
// allowed). When no such problem is pending, the picks come from the whole set instead.
void ChooseWorksheetProblems(Program& program);

}  // namespace zotal
