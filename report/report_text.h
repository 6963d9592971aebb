#pragma once

// The report's words: "What goes wrong" in plain sentences for the window and the printout, and
// the short summary `zotal-report --summary` prints for scripts and quick looks.

#include <string>
#include <vector>

#include "child_report.h"

namespace report {

// "61 − 25 → 44", "48 + 27 + 19 → 84" (typographic minus and arrow, UTF-8).
std::string ProblemText(const zotal::AnsweredProblem& problem);

// Sentences about one operation's answers for a teacher: the named procedure with the child's
// own problems as evidence, or why nothing is named. Empty when the child typed no answer of
// that operation.
std::vector<std::string> WhatGoesWrong(const zotal::OperationDiagnosis& diagnosis,
                                       zotal::Operation operation);

// A level as the program's options dialog names it ("11-99", "11-99, 2 Rows"); the bare number
// for a level or program the programs do not have.
std::string LevelText(const std::string& program, int level);

// "Tutorial", "Drill", "Test", "Standard Test", "Worksheet correction"; the bare letter for a
// letter of no mode.
std::string ModeText(char mode);

// Per child "child: NAME" (NAME escaped as EscapedName writes it; "child:" alone for a child
// without a name), "class: CLASS" where the report knows the class, then one line "procedure: <id>
// (<n> of <m> wrong answers)" per named procedure (subtraction first), then one StateLine per
// program the child worked in.
std::string SummaryText(const std::vector<ChildReport>& reports);

// "state: ZOSUBH confirmed smaller-from-larger answers=20 wrong=13 reproduced=13 contradicted=0
// sheet-problems=12 sheet-telling=9 sheet-following=9": "-" for no procedure.
std::string StateLine(const ProgramState& state);

}  // namespace report
