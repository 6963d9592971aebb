#pragma once

// The teacher's report of one folder's (or several folders') answer history, per child: the
// sessions with their counts and score, the levels and modes worked on, the helps used, and the
// detective's diagnosis. Plain data from plain records: no display, no database.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/answer_record.h"
#include "core/child_diagnosis.h"
#include "core/detective.h"

namespace report {

// One set worked on, over every opening of the work window on it: the records of one program
// with one setStart (sessionStart for records that have none).
struct SessionSummary {
    int64_t start = 0;
    std::string program;
    char mode = 'T';  // 'P' for a worksheet's correction
    int right = 0;    // typed right and Standard Test right, as the work window counts them
    int wrong = 0;
    int answersShown = 0;
    int skipped = 0;
    int score = 0;  // the programs' points for `right`, without time or deductions
};

struct LevelUse {
    std::string program;
    int level = 0;
    char mode = 'T';
    int problems = 0;  // records of any outcome
};

struct HelpCounts {
    int problems = 0;  // problems with at least one help
    int picture = 0;
    int answer = 0;
    int table = 0;
};

// Where the child stands with one program: the detective's state of the answers in the order
// they came (core/child_diagnosis.h), and what the class page shows beside it.
struct ProgramState {
    std::string program;  // "ZOSUBH", "ZOADDH"
    zotal::Operation operation = zotal::Operation::Subtraction;
    int lastLevel = 0;  // the level of the latest record
    int sessions = 0;
    int right = 0;  // typed right and Standard Test right
    int wrong = 0;
    zotal::ChildDiagnosis diagnosis;
};

struct ChildReport {
    std::string child;  // as the options name it; may be empty
    // The class of the child's records (the latest that names one; on the school server, the
    // class the child is told apart by); empty without.
    std::string className;
    std::vector<SessionSummary> sessions;  // oldest first
    std::vector<LevelUse> levels;          // by program, level, mode
    HelpCounts helps;
    int problems = 0;  // records of any outcome
    zotal::DiagnosisSummary diagnosis;
    // The answers the detective hears, in the order they came, with where each was typed.
    std::vector<zotal::ChildAnswer> answers;
    std::vector<ProgramState> programs;  // each program the child has records of, ZOSUBH first
};

// The detective's part of the report from the child's records in the order they came (each with
// at least its program, level, problem, answer, outcome and source): the answers, the diagnosis
// and each program's state, its sessions and right and wrong answers taken from report.sessions.
void Diagnose(ChildReport& report, const std::vector<const zotal::AnswerRecord*>& own);

// The child's state with `program`, or null when the child has no record of it.
const ProgramState* StateFor(const ChildReport& child, const std::string& program);

// Where an answer of this record was typed, for the detective; a checking worksheet without
// its id counts as an ordinary worksheet.
zotal::ChildAnswer ChildAnswerOf(const zotal::AnswerRecord& record,
                                 const zotal::AnsweredProblem& answered);

// What the detective hears of a record: typed Right/Wrong answers and Standard Test choices to
// a problem of a known program. Answer shown and New carry no answer of the child's.
std::optional<zotal::AnsweredProblem> AnsweredProblemOf(const zotal::AnswerRecord& record);

// The operation of a program named in a record ("ZOSUBH", "ZOADDH").
std::optional<zotal::Operation> OperationOf(const std::string& program);

// One report per child name, by name; `records` in any order.
std::vector<ChildReport> BuildReports(const std::vector<zotal::AnswerRecord>& records);

}  // namespace report
