#pragma once

// Starting the correction of a printed worksheet: the twelve problems come from the problem
// file, the counters and the clock start again, and the mode becomes 'P' until the drill, the
// options or printing put the stored mode back (RestoreStoredMode). When the problem file holds
// the checking worksheet its side file names, the answers are recorded as that sheet's. It opens
// no window.

namespace zotal {

struct Program;

// After it, NextProblem puts worksheet problem 1 on screen.
void StartWorksheetCorrection(Program& program);

}  // namespace zotal
