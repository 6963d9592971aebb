#pragma once

// Where one child stands with one program, as a teacher can act on it: a faulty procedure only
// suspected from drill answers, confirmed or not by a checking worksheet, or come and gone since.
// A pure function of the child's answers in the order they came; it reads no history (the report
// fills the records from it) and says nothing of what to do (procedure_notes.h).
//
//   none           no procedure is named by the answers
//   suspected      the answers name one (detective.h), and no checking sheet has been answered
//                  since, or answers after the last sheet name one on their own
//   confirmed      the last checking sheet's answers follow the procedure (checking_sheet.h) and
//                  all the answers up to the sheet's name it
//   not-confirmed  they do not: the drill answers were slips or a passing confusion
//   unstable       confirmed, but the answers since name another procedure, or the confirmed one
//                  had at least three chances to show in them and was not followed once: a child's
//                  procedures come and go

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "buggy_procedures.h"
#include "detective.h"
#include "variant.h"

namespace zotal {

// Where an answer was typed.
enum class AnswerOrigin { Drill, WorksheetCorrection, CheckingSheet };

struct ChildAnswer {
    AnsweredProblem answer;
    AnswerOrigin origin = AnswerOrigin::Drill;
    std::string sheetId;  // the checking sheet's, for AnswerOrigin::CheckingSheet
};

enum class DiagnosisState { None, Suspected, Confirmed, NotConfirmed, Unstable };

// "none", "suspected", "confirmed", "not-confirmed", "unstable": the words the report prints.
std::string_view StateWord(DiagnosisState state);

// The counts behind a state, for the procedure it names (answers and wrong also without one).
struct DiagnosisEvidence {
    int answers = 0;         // typed answers to posed problems, from every origin
    int wrong = 0;           // of them wrong
    int reproduced = 0;      // wrong answers the procedure gives
    int contradicted = 0;    // answers it does not give
    int sheetProblems = 0;   // problems of the last checking sheet answered
    int sheetTelling = 0;    // of them, where the procedure gives a wrong answer
    int sheetFollowing = 0;  // of those, answered as the procedure gives
};

struct ChildDiagnosis {
    DiagnosisState state = DiagnosisState::None;
    // Suspected, confirmed or unstable: that procedure. Not-confirmed: the one suspected before
    // the sheet, or else the likeliest one it checked, if any.
    std::optional<Procedure> procedure;
    std::optional<Procedure> since;  // unstable: another procedure the later answers name
    DiagnosisEvidence evidence;
    std::string sheetId;  // the last checking sheet answered; empty without one
};

// `answers`: one child's, in the order they came, any mix of operations (the others are left
// out). A sheet typed in twice counts once, with its later answers.
ChildDiagnosis DiagnoseChild(const std::vector<ChildAnswer>& answers, Operation operation,
                             std::span<const Procedure> known = AllProcedures);

// The procedures a new checking sheet should tell apart, likeliest first, at most three: those
// that explain more of the child's answers than the right procedure does, and whatever the answers
// since the last sheet name. Empty: there is nothing to check.
std::vector<Procedure> CheckingCandidates(const std::vector<ChildAnswer>& answers,
                                          Operation operation,
                                          std::span<const Procedure> known = AllProcedures);

}  // namespace zotal
