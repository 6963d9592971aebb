#pragma once

// Judging a Standard Test choice. The five choices themselves are built with the problem
// (NextProblem). A choice only counts: the problem stays pending and Remaining stays, so a
// Standard Test ends only when the child leaves it. It does not move on to the next problem.

namespace zotal {

struct Program;

inline constexpr int ChoiceCount = 5;

enum class ChoiceOutcome { Right, Wrong };

// `choice` 1 to ChoiceCount; anything else names no choice and counts as wrong.
ChoiceOutcome JudgeChoice(Program& program, int choice);

}  // namespace zotal
