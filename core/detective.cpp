#include "detective.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zotal {

namespace {

// Whom the evidence names, if anyone; `candidates` is sorted most answers first.
std::optional<Procedure> Named(const OperationDiagnosis& d) {
    if (d.candidates.empty()) {
        return std::nullopt;
    }
    const auto count = static_cast<int>(d.candidates[0].reproduced.size());
    if (count < 2 || 2 * count < d.wrong) {
        return std::nullopt;
    }
    if (d.candidates.size() > 1 && static_cast<int>(d.candidates[1].reproduced.size()) == count) {
        return std::nullopt;
    }
    return d.candidates[0].procedure;
}

void Diagnose(OperationDiagnosis& d, Operation operation,
              const std::vector<AnsweredProblem>& answers) {
    std::array<std::vector<AnsweredProblem>, AllProcedures.size()> reproduced;
    for (const AnsweredProblem& a : answers) {
        if (a.operation != operation) {
            continue;
        }
        if (a.source == AnswerSource::StandardChoice) {
            ++d.standardChoices;
            continue;
        }
        const std::optional<int64_t> right =
            RightAnswer(ColumnProblem{a.operation, a.Top, a.Bottom, a.Third});
        if (!right) {
            continue;
        }
        ++d.typed;
        if (a.Answer == *right) {
            continue;
        }
        ++d.wrong;
        const std::vector<Procedure> found =
            ProceduresFor(a.operation, a.Top, a.Bottom, a.Third, a.Answer);
        if (found.empty()) {
            ++d.slips;
        }
        for (const Procedure p : found) {
            reproduced[static_cast<std::size_t>(p)].push_back(a);
        }
    }
    for (const Procedure p : AllProcedures) {
        auto& list = reproduced[static_cast<std::size_t>(p)];
        if (!list.empty()) {
            d.candidates.push_back(ProcedureEvidence{p, std::move(list)});
        }
    }
    std::stable_sort(d.candidates.begin(), d.candidates.end(),
                     [](const ProcedureEvidence& a, const ProcedureEvidence& b) {
                         return a.reproduced.size() > b.reproduced.size();
                     });
    d.named = Named(d);
}

}  // namespace

std::vector<Procedure> ProceduresFor(Operation operation, int64_t top, int64_t bottom,
                                     int64_t third, int64_t answer) {
    const ColumnProblem problem{operation, top, bottom, third};
    const std::optional<int64_t> right = RightAnswer(problem);
    std::vector<Procedure> found;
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

DiagnosisSummary Summarize(const std::vector<AnsweredProblem>& answers) {
    DiagnosisSummary summary;
    Diagnose(summary.subtraction, Operation::Subtraction, answers);
    Diagnose(summary.addition, Operation::Addition, answers);
    return summary;
}

const OperationDiagnosis& DiagnosisFor(const DiagnosisSummary& summary, Operation operation) {
    return operation == Operation::Subtraction ? summary.subtraction : summary.addition;
}

}  // namespace zotal
