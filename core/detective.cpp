/*
 * Works out which faulty procedure a child's answers follow. DiagnoseOperation weighs every known
 * procedure against each typed answer of one operation and gathers the counts in an array indexed
 * by the procedure's value. It then keeps only the procedures that reproduce a wrong answer, sorts
 * them, and asks Named whether the leader is clear. Summarize runs it once for each operation, and
 * DiagnosisFor and EvidenceOf read the result back.
 */
#include "detective.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zotal {

namespace {

constexpr int LeastReproduced = 2;
constexpr int ClearLead = 2;

// Whom the evidence names, if anyone; `candidates` is sorted most answers explained first.
std::optional<Procedure> Named(const OperationDiagnosis& d) {
    if (d.candidates.empty()) {
        return std::nullopt;
    }
    // Only the first candidate can be named, and the sort puts the most explained answers first.
    const ProcedureEvidence& best = d.candidates[0];
    // With 20 typed answers, 6 contradictions pass (60 is not above 60), while 7 fail.
    if (static_cast<int>(best.reproduced.size()) < LeastReproduced ||
        10 * best.contradicted > 3 * d.typed) {
        return std::nullopt;
    }
    // The right procedure explains every right answer. With 20 typed, 8 wrong and a runner-up
    // explaining 10, the best must explain at least 12 + 2 = 14.
    const int rightExplains = d.typed - d.wrong;
    const int runnerUp = d.candidates.size() > 1 ? d.candidates[1].explained : 0;
    if (best.explained < std::max(rightExplains, runnerUp) + ClearLead) {
        return std::nullopt;
    }
    return best.procedure;
}

}  // namespace

std::vector<Procedure> ProceduresFor(Operation operation, int64_t top, int64_t bottom,
                                     int64_t third, int64_t answer) {
    const ColumnProblem problem{operation, top, bottom, third};
    const std::optional<int64_t> right = RightAnswer(problem);
    std::vector<Procedure> found;
    // An unposed problem or a right answer lists nothing.
    if (!right || answer == *right) {
        return found;
    }
    for (const Procedure p : AllProcedures) {
        if (ProcedureAnswer(p, problem) == answer) {
            found.push_back(p);
        }
    }
    return found;
}

OperationDiagnosis DiagnoseOperation(const std::vector<AnsweredProblem>& answers,
                                     Operation operation, std::span<const Procedure> known) {
    OperationDiagnosis d;
    std::array<ProcedureEvidence, AllProcedures.size()> evidence;
    for (const AnsweredProblem& a : answers) {
        if (a.operation != operation) {
            continue;
        }
        // A Standard Test choice only adds to its own count; it touches neither typed, wrong nor
        // the evidence.
        if (a.source == AnswerSource::StandardChoice) {
            ++d.standardChoices;
            continue;
        }
        const ColumnProblem problem{a.operation, a.Top, a.Bottom, a.Third};
        const std::optional<int64_t> right = RightAnswer(problem);
        if (!right) {
            continue;
        }
        ++d.typed;
        const bool wrong = a.Answer != *right;
        d.wrong += wrong ? 1 : 0;
        bool explained = false;
        for (const Procedure p : known) {
            if (!AppliesTo(p, operation)) {
                continue;
            }
            ProcedureEvidence& e = evidence[static_cast<std::size_t>(p)];
            // Any mismatch, right answers included, counts against the procedure; a match counts
            // for it whether the answer was right or wrong.
            if (ProcedureAnswer(p, problem) != a.Answer) {
                ++e.contradicted;
                continue;
            }
            ++e.explained;
            if (wrong) {
                e.reproduced.push_back(a);
                explained = true;
            }
        }
        // A wrong answer is a slip when none of the weighed procedures gives it.
        d.slips += wrong && !explained ? 1 : 0;
    }
    for (const Procedure p : AllProcedures) {
        ProcedureEvidence& e = evidence[static_cast<std::size_t>(p)];
        // Procedures not in `known`, or not applying to the operation, keep an empty list and
        // never become candidates.
        if (!e.reproduced.empty()) {
            e.procedure = p;
            d.candidates.push_back(std::move(e));
        }
    }
    // stable_sort keeps the AllProcedures order among procedures tied on both keys.
    std::stable_sort(d.candidates.begin(), d.candidates.end(),
                     [](const ProcedureEvidence& a, const ProcedureEvidence& b) {
                         if (a.explained != b.explained) {
                             return a.explained > b.explained;
                         }
                         return a.reproduced.size() > b.reproduced.size();
                     });
    d.named = Named(d);
    return d;
}

DiagnosisSummary Summarize(const std::vector<AnsweredProblem>& answers) {
    return DiagnosisSummary{DiagnoseOperation(answers, Operation::Subtraction),
                            DiagnoseOperation(answers, Operation::Addition)};
}

const OperationDiagnosis& DiagnosisFor(const DiagnosisSummary& summary, Operation operation) {
    return operation == Operation::Subtraction ? summary.subtraction : summary.addition;
}

// The pointer points into diagnosis.candidates and holds only while that vector stays as it is.
const ProcedureEvidence* EvidenceOf(const OperationDiagnosis& diagnosis, Procedure procedure) {
    const auto found =
        std::find_if(diagnosis.candidates.begin(), diagnosis.candidates.end(),
                     [procedure](const ProcedureEvidence& e) { return e.procedure == procedure; });
    return found == diagnosis.candidates.end() ? nullptr : &*found;
}

}  // namespace zotal
