#pragma once

// The detective: which faulty procedures explain a child's wrong answers. For one answer it lists
// every procedure that gives exactly that answer; over all of one child's answers it names a
// procedure per operation only on strong evidence, and names nothing rather than guess. It reads
// no history and draws nothing: the caller gathers the answers, the report prints the result.

#include <cstdint>
#include <optional>
#include <vector>

#include "buggy_procedures.h"
#include "variant.h"

namespace zotal {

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
};

// The evidence for one operation. A procedure is named when it reproduces at least two of the
// wrong answers and at least half of them, and no other procedure reproduces as many: a tie
// names nothing.
struct OperationDiagnosis {
    int typed = 0;            // typed answers to posed problems
    int wrong = 0;            // of them wrong
    int slips = 0;            // wrong answers that no procedure gives
    int standardChoices = 0;  // left out of everything above
    // Every procedure that reproduces a wrong answer, most answers first, then in the order of
    // AllProcedures.
    std::vector<ProcedureEvidence> candidates;
    std::optional<Procedure> named;
};

struct DiagnosisSummary {
    OperationDiagnosis subtraction;
    OperationDiagnosis addition;
};

// One child's answers, in any mix of operations.
DiagnosisSummary Summarize(const std::vector<AnsweredProblem>& answers);

const OperationDiagnosis& DiagnosisFor(const DiagnosisSummary& summary, Operation operation);

}  // namespace zotal
