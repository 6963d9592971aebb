#pragma once

// The detective: which faulty procedure, if any, a child's answers follow. For one answer it lists
// every procedure that gives exactly that answer; over all of one child's answers it weighs each
// procedure both ways, by the answers it gives and by those it does not, and names one per
// operation only on strong evidence, naming nothing rather than guess. It reads no history and
// draws nothing: the caller gathers the answers, the report prints the result.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "buggy_procedures.h"
#include "variant.h"

namespace zotal {

// The entry has four places: a child cannot type an answer above this, whatever the procedure.
inline constexpr int64_t LargestTypedAnswer = 9999;

// A Standard Test choice was picked from five offered numbers, so it says nothing about how the
// child works: it is counted and left out of the diagnosis.
enum class AnswerSource { Typed, StandardChoice };

// One checked answer of a child, as the history records it.
struct AnsweredProblem {
    Operation operation = Operation::Subtraction;
    int64_t Top = 0;
    int64_t Bottom = 0;
    int64_t Third = 0;  // 0: no third row
    int64_t Answer = 0;
    AnswerSource source = AnswerSource::Typed;
};

// The procedures, in the order of AllProcedures, that give `answer` for the problem. Empty for a
// right answer (a procedure that agrees with the right answer explains nothing), for an answer no
// procedure gives (a slip), and for a problem the programs never pose.
std::vector<Procedure> ProceduresFor(Operation operation, int64_t top, int64_t bottom,
                                     int64_t third, int64_t answer);

struct ProcedureEvidence {
    Procedure procedure = Procedure::SmallerFromLarger;
    // The child's wrong answers this procedure gives, in the order they came.
    std::vector<AnsweredProblem> reproduced;
    int explained = 0;     // typed answers it gives, right and wrong
    int contradicted = 0;  // typed answers it does not give: a slip, or a sign it is not followed
};

// The evidence for one operation.
//
// The rule. Every typed answer to a posed problem is weighed against each procedure: it explains
// the answer when it gives exactly that number and contradicts it otherwise, so a right answer
// where the procedure would go wrong counts against it. The right procedure is weighed the same
// way (it explains the right answers). A procedure is named when
//   - it reproduces at least 2 wrong answers: one could be chance;
//   - it contradicts at most 3 answers in 10: a child who follows it types something else only
//     by a slip (one answer in ten is a careless child), while a procedure seen by chance is
//     contradicted wherever it goes wrong and the child did not;
//   - it explains at least 2 answers more than every other procedure and than the right one: two
//     procedures that give the same answers cannot be told apart by them, and a tie names
//     nothing.
// Right answers on problems where the procedure agrees with the right one neither help nor hurt
// it against the right procedure; they only dilute the share of contradictions, as they should.
struct OperationDiagnosis {
    int typed = 0;            // typed answers to posed problems
    int wrong = 0;            // of them wrong
    int slips = 0;            // wrong answers that no procedure weighed gives
    int standardChoices = 0;  // left out of everything above
    // Every procedure weighed that reproduces a wrong answer: the most answers explained first,
    // then the most wrong answers reproduced, then in the order of AllProcedures.
    std::vector<ProcedureEvidence> candidates;
    std::optional<Procedure> named;
};

struct DiagnosisSummary {
    OperationDiagnosis subtraction;
    OperationDiagnosis addition;
};

// One operation's answers out of one child's answers in any mix, weighing the procedures of
// `known` (a test leaves some out to see what the detective makes of a procedure it does not
// know).
OperationDiagnosis DiagnoseOperation(const std::vector<AnsweredProblem>& answers,
                                     Operation operation,
                                     std::span<const Procedure> known = AllProcedures);

// One child's answers, in any mix of operations.
DiagnosisSummary Summarize(const std::vector<AnsweredProblem>& answers);

const OperationDiagnosis& DiagnosisFor(const DiagnosisSummary& summary, Operation operation);

// The evidence of `procedure` among the candidates, or null when it reproduces no wrong answer.
const ProcedureEvidence* EvidenceOf(const OperationDiagnosis& diagnosis, Procedure procedure);

}  // namespace zotal
