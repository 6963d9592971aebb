/*
 * Turns a flat list of answer records into one report per child. BuildReports orders the records
 * by time, groups them by child name and hands each group to ReportOf. ReportOf tallies sessions,
 * levels and helps, then calls Diagnose. Diagnose turns the right and wrong answers into
 * AnsweredProblems through AnsweredProblemOf and ChildAnswerOf, and asks the detective for an
 * overall summary. It then builds one ProgramState per known program, reusing the session tallies
 * ReportOf already wrote. The records are only pointed to while a report is built; the reports
 * hold copies of what they show.
 */
#include "child_report.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <tuple>

#include "core/scoring.h"
#include "core/variant.h"

namespace report {

namespace {

using zotal::AnswerOutcome;

bool IsRight(AnswerOutcome outcome) {
    return outcome == AnswerOutcome::Right || outcome == AnswerOutcome::ChoiceRight;
}

bool IsWrong(AnswerOutcome outcome) {
    return outcome == AnswerOutcome::Wrong || outcome == AnswerOutcome::ChoiceWrong;
}

// A session's right answers scored with the programs' points (their counter has 16 bits).
int SessionPoints(int right) {
    // Clamps before the narrowing cast, so 40000 right answers count as 32767 instead of wrapping
    // to a negative counter.
    const int counted = std::min(right, static_cast<int>(std::numeric_limits<int16_t>::max()));
    return zotal::Points(static_cast<int16_t>(counted));
}

// Accepts only plain decimal digits, at most 18 of them, so the value always fits an int64_t and
// from_chars cannot overflow. A sign, a space, a decimal point or an empty answer gives nullopt.
// Leading zeros pass: "007" reads as 7.
std::optional<int64_t> Number(const std::string& digits) {
    if (digits.empty() || digits.size() > 18 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// Expects `own` in time order: the session's mode, the class name and, in Diagnose, the last level
// each take the latest record's value.
ChildReport ReportOf(const std::string& child, const std::vector<const zotal::AnswerRecord*>& own) {
    ChildReport report;
    report.child = child;
    report.problems = static_cast<int>(own.size());

    // A session is one set worked on: leaving the work window and coming back goes on with it.
    // Records of the first history version know only the window's opening. Two machines may
    // start a set in the same second; the report keeps their sessions apart at least when the
    // programs differ.
    std::map<std::pair<int64_t, std::string>, SessionSummary> sessions;
    // Keyed by program, level and mode, so report.levels comes out in that order with one entry
    // per combination. The sessions map is ordered by start, then program, which makes
    // report.sessions oldest first.
    std::map<std::tuple<std::string, int, char>, int> levels;
    for (const zotal::AnswerRecord* r : own) {
        // A record with setStart 0 falls back to sessionStart, so records without a set start
        // group by window opening.
        const int64_t start = r->setStart != 0 ? r->setStart : r->sessionStart;
        SessionSummary& s = sessions[{start, r->program}];
        s.start = start;
        s.program = r->program;
        // Overwritten by each record, so the session keeps the mode of its last record.
        s.mode = r->mode;
        s.right += IsRight(r->outcome) ? 1 : 0;
        s.wrong += IsWrong(r->outcome) ? 1 : 0;
        s.answersShown += r->outcome == AnswerOutcome::AnswerShown ? 1 : 0;
        s.skipped += r->outcome == AnswerOutcome::Skipped ? 1 : 0;

        ++levels[{r->program, r->level, r->mode}];

        // A problem counts once in helps.problems however many helps it used, while each help bit
        // counts separately: a record with Picture and Table adds 1 to problems, picture and
        // table.
        if (r->helpsUsed != 0) {
            ++report.helps.problems;
        }
        report.helps.picture += (r->helpsUsed & zotal::helps::Picture) != 0 ? 1 : 0;
        report.helps.answer += (r->helpsUsed & zotal::helps::Answer) != 0 ? 1 : 0;
        report.helps.table += (r->helpsUsed & zotal::helps::Table) != 0 ? 1 : 0;

        // An empty class name never overwrites an earlier one, so the latest record that names a
        // class wins.
        if (!r->className.empty()) {
            report.className = r->className;
        }
    }
    for (auto& [key, s] : sessions) {
        // The score is filled only after all records are tallied, from the session's final right
        // count.
        s.score = SessionPoints(s.right);
        report.sessions.push_back(s);
    }
    for (const auto& [key, count] : levels) {
        report.levels.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key), count});
    }
    // Must come after report.sessions is filled, because Diagnose reads the sessions for each
    // program's counts.
    Diagnose(report, own);
    return report;
}

}  // namespace

std::optional<zotal::Operation> OperationOf(const std::string& program) {
    if (const zotal::Variant* variant = zotal::FindVariant(program)) {
        return variant->operation;
    }
    return std::nullopt;
}

std::optional<zotal::AnsweredProblem> AnsweredProblemOf(const zotal::AnswerRecord& record) {
    const bool typed =
        record.outcome == AnswerOutcome::Right || record.outcome == AnswerOutcome::Wrong;
    const bool chosen = record.outcome == AnswerOutcome::ChoiceRight ||
                        record.outcome == AnswerOutcome::ChoiceWrong;
    const std::optional<zotal::Operation> operation = OperationOf(record.program);
    const std::optional<int64_t> answer = Number(record.answer);
    // Skipped, AnswerShown and any other outcome, a program FindVariant does not know, or an
    // answer that is not plain digits all leave the record out of the detective's evidence. Such a
    // record still counts in sessions and levels.
    if ((!typed && !chosen) || !operation || !answer) {
        return std::nullopt;
    }
    zotal::AnsweredProblem problem;
    problem.operation = *operation;
    problem.Top = record.top;
    problem.Bottom = record.bottom;
    problem.Third = record.third;
    problem.Answer = *answer;
    problem.source = typed ? zotal::AnswerSource::Typed : zotal::AnswerSource::StandardChoice;
    return problem;
}

void Diagnose(ChildReport& report, const std::vector<const zotal::AnswerRecord*>& own) {
    // Cleared first so that calling Diagnose again on the same report replaces the answers and
    // programs rather than duplicating them.
    report.answers.clear();
    report.programs.clear();
    std::vector<zotal::AnsweredProblem> answers;
    std::map<std::string, int> lastLevels;
    for (const zotal::AnswerRecord* r : own) {
        // Later records overwrite earlier ones, so with `own` in time order this keeps each
        // program's latest level, whether or not the record carries an answer.
        lastLevels[r->program] = r->level;
        if (const auto answered = AnsweredProblemOf(*r)) {
            answers.push_back(*answered);
            report.answers.push_back(ChildAnswerOf(*r, *answered));
        }
    }
    report.diagnosis = zotal::Summarize(answers);

    // Programs come out in the order of zotal::Variants, and only those the child has records of;
    // a record whose program is not a variant gets no ProgramState.
    for (const zotal::Variant* variant : zotal::Variants) {
        const std::string program(variant->ProgramName);
        const auto last = lastLevels.find(program);
        if (last == lastLevels.end()) {
            continue;
        }
        ProgramState state;
        state.program = program;
        state.operation = variant->operation;
        state.lastLevel = last->second;
        // Sums the sessions ReportOf built for this program, so its right and wrong follow the
        // work window's counting, not the answers list.
        for (const SessionSummary& s : report.sessions) {
            if (s.program == program) {
                ++state.sessions;
                state.right += s.right;
                state.wrong += s.wrong;
            }
        }
        // Passes the child's whole answer list together with the program's operation.
        state.diagnosis = zotal::DiagnoseChild(report.answers, variant->operation);
        report.programs.push_back(std::move(state));
    }
}

const ProgramState* StateFor(const ChildReport& child, const std::string& program) {
    for (const ProgramState& state : child.programs) {
        if (state.program == program) {
            return &state;
        }
    }
    return nullptr;
}

zotal::ChildAnswer ChildAnswerOf(const zotal::AnswerRecord& record,
                                 const zotal::AnsweredProblem& answered) {
    zotal::ChildAnswer answer;
    answer.answer = answered;
    switch (record.source) {
        case zotal::ProblemSource::Drill:
            answer.origin = zotal::AnswerOrigin::Drill;
            break;
        case zotal::ProblemSource::WorksheetCorrection:
            answer.origin = zotal::AnswerOrigin::WorksheetCorrection;
            break;
        case zotal::ProblemSource::CheckingWorksheet:
            // A checking-worksheet record without a sheet id counts as an ordinary worksheet
            // correction; the empty id is still copied.
            answer.origin = record.sheetId.empty() ? zotal::AnswerOrigin::WorksheetCorrection
                                                   : zotal::AnswerOrigin::CheckingSheet;
            answer.sheetId = record.sheetId;
            break;
    }
    return answer;
}

std::vector<ChildReport> BuildReports(const std::vector<zotal::AnswerRecord>& records) {
    // Pointers into `records` are used only while this function runs, so `records` must not change
    // meanwhile.
    std::vector<const zotal::AnswerRecord*> sorted;
    sorted.reserve(records.size());
    for (const zotal::AnswerRecord& r : records) {
        sorted.push_back(&r);
    }
    // The detective reports evidence in the order the answers came.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto* a, const auto* b) { return a->time < b->time; });

    // A std::map keyed by name, so the reports come out sorted by name byte by byte, the empty
    // name first.
    std::map<std::string, std::vector<const zotal::AnswerRecord*>> perChild;
    for (const zotal::AnswerRecord* r : sorted) {
        perChild[r->child].push_back(r);
    }
    std::vector<ChildReport> reports;
    for (const auto& [child, own] : perChild) {
        reports.push_back(ReportOf(child, own));
    }
    return reports;
}

}  // namespace report
