#include "child_diagnosis.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "checking_sheet.h"

namespace zotal {

namespace {

constexpr std::size_t MostCandidates = 3;
constexpr int ChancesToShow = 3;

// One operation's answers cut at the last checking sheet.
struct Timeline {
    std::vector<AnsweredProblem> all;
    std::vector<AnsweredProblem> before;   // before the last sheet's first answer
    std::vector<AnsweredProblem> through;  // up to its last answer
    std::vector<AnsweredProblem> sheet;
    std::vector<AnsweredProblem> since;  // after it
    std::optional<std::string> sheetId;
};

Timeline Cut(const std::vector<ChildAnswer>& answers, Operation operation) {
    // A sheet typed in twice: each of its problems keeps its last answer, where that came.
    using Key = std::tuple<std::string, int64_t, int64_t, int64_t>;
    std::map<Key, std::size_t> lastOfProblem;
    std::vector<const ChildAnswer*> own;
    for (const ChildAnswer& a : answers) {
        if (a.answer.operation != operation) {
            continue;
        }
        if (a.origin == AnswerOrigin::CheckingSheet) {
            lastOfProblem[{a.sheetId, a.answer.Top, a.answer.Bottom, a.answer.Third}] = own.size();
        }
        own.push_back(&a);
    }
    std::vector<const ChildAnswer*> kept;
    for (std::size_t i = 0; i < own.size(); ++i) {
        const ChildAnswer& a = *own[i];
        if (a.origin != AnswerOrigin::CheckingSheet ||
            lastOfProblem[{a.sheetId, a.answer.Top, a.answer.Bottom, a.answer.Third}] == i) {
            kept.push_back(&a);
        }
    }

    Timeline t;
    const auto lastSheetAnswer = std::find_if(kept.rbegin(), kept.rend(), [](const auto* a) {
        return a->origin == AnswerOrigin::CheckingSheet;
    });
    for (const ChildAnswer* a : kept) {
        t.all.push_back(a->answer);
    }
    if (lastSheetAnswer == kept.rend()) {
        return t;
    }
    t.sheetId = (*lastSheetAnswer)->sheetId;
    const auto ofLastSheet = [&t](const ChildAnswer* a) {
        return a->origin == AnswerOrigin::CheckingSheet && a->sheetId == *t.sheetId;
    };
    const auto first = static_cast<std::size_t>(
        std::find_if(kept.begin(), kept.end(), ofLastSheet) - kept.begin());
    const auto last = static_cast<std::size_t>(kept.rend() - lastSheetAnswer) - 1;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const ChildAnswer* a = kept[i];
        if (i < first) {
            t.before.push_back(a->answer);
        }
        (i <= last ? t.through : t.since).push_back(a->answer);
        if (ofLastSheet(a)) {
            t.sheet.push_back(a->answer);
        }
    }
    return t;
}

// The candidates that explain more answers than the right procedure, likeliest first.
std::vector<Procedure> Likeliest(const OperationDiagnosis& d) {
    std::vector<Procedure> likeliest;
    for (const ProcedureEvidence& e : d.candidates) {
        if (e.explained > d.typed - d.wrong) {
            likeliest.push_back(e.procedure);
        }
    }
    return likeliest;
}

SheetJudgement Judged(const std::vector<AnsweredProblem>& answers, Procedure procedure) {
    const Procedure one[] = {procedure};
    return JudgeSheet(answers, one).front();
}

// Typed answers to posed problems, and of them the wrong ones.
std::pair<int, int> TypedAndWrong(const std::vector<AnsweredProblem>& answers) {
    std::pair<int, int> counts;
    for (const AnsweredProblem& a : answers) {
        const std::optional<int64_t> right =
            RightAnswer(ColumnProblem{a.operation, a.Top, a.Bottom, a.Third});
        if (a.source == AnswerSource::Typed && right) {
            ++counts.first;
            counts.second += a.Answer != *right ? 1 : 0;
        }
    }
    return counts;
}

DiagnosisEvidence EvidenceFor(const Timeline& t, const std::optional<Procedure>& procedure) {
    DiagnosisEvidence e;
    std::tie(e.answers, e.wrong) = TypedAndWrong(t.all);
    e.sheetProblems = TypedAndWrong(t.sheet).first;
    if (!procedure) {
        return e;
    }
    const SheetJudgement overAll = Judged(t.all, *procedure);
    e.reproduced = overAll.following;
    e.contradicted = overAll.contradicted;
    const SheetJudgement onSheet = Judged(t.sheet, *procedure);
    e.sheetTelling = onSheet.telling;
    e.sheetFollowing = onSheet.following;
    return e;
}

ChildDiagnosis Decide(const Timeline& t, Operation operation, std::span<const Procedure> known) {
    ChildDiagnosis result;
    if (!t.sheetId) {
        result.procedure = DiagnoseOperation(t.all, operation, known).named;
        result.state = result.procedure ? DiagnosisState::Suspected : DiagnosisState::None;
        return result;
    }
    result.sheetId = *t.sheetId;
    const std::optional<Procedure> sinceNamed = DiagnoseOperation(t.since, operation, known).named;
    const std::optional<Procedure> named = DiagnoseOperation(t.through, operation, known).named;
    if (named && SheetFollows(Judged(t.sheet, *named))) {
        result.procedure = named;
        result.state = DiagnosisState::Confirmed;
        const SheetJudgement later = Judged(t.since, *named);
        if (sinceNamed && sinceNamed != named) {
            result.state = DiagnosisState::Unstable;
            result.since = sinceNamed;
        } else if (later.telling >= ChancesToShow && later.following == 0) {
            result.state = DiagnosisState::Unstable;
        }
        return result;
    }
    if (sinceNamed) {
        result.procedure = sinceNamed;
        result.state = DiagnosisState::Suspected;
        return result;
    }
    const OperationDiagnosis before = DiagnoseOperation(t.before, operation, known);
    result.procedure = before.named;
    if (!result.procedure) {
        const std::vector<Procedure> likeliest = Likeliest(before);
        if (!likeliest.empty()) {
            result.procedure = likeliest.front();
        }
    }
    result.state = DiagnosisState::NotConfirmed;
    return result;
}

}  // namespace

std::string_view StateWord(DiagnosisState state) {
    switch (state) {
        case DiagnosisState::None:
            return "none";
        case DiagnosisState::Suspected:
            return "suspected";
        case DiagnosisState::Confirmed:
            return "confirmed";
        case DiagnosisState::NotConfirmed:
            return "not-confirmed";
        case DiagnosisState::Unstable:
            return "unstable";
    }
    return "none";
}

ChildDiagnosis DiagnoseChild(const std::vector<ChildAnswer>& answers, Operation operation,
                             std::span<const Procedure> known) {
    const Timeline t = Cut(answers, operation);
    ChildDiagnosis result = Decide(t, operation, known);
    result.evidence = EvidenceFor(t, result.procedure);
    return result;
}

std::vector<Procedure> CheckingCandidates(const std::vector<ChildAnswer>& answers,
                                          Operation operation, std::span<const Procedure> known) {
    const Timeline t = Cut(answers, operation);
    std::vector<Procedure> candidates = Likeliest(DiagnoseOperation(t.all, operation, known));
    if (t.sheetId) {
        const std::optional<Procedure> sinceNamed =
            DiagnoseOperation(t.since, operation, known).named;
        if (sinceNamed) {
            std::erase(candidates, *sinceNamed);
            candidates.insert(candidates.begin(), *sinceNamed);
        }
    }
    if (candidates.size() > MostCandidates) {
        candidates.resize(MostCandidates);
    }
    return candidates;
}

}  // namespace zotal
