/*
 * Maps answer outcomes and problem sources to and from their stored names, and builds the history
 * record of one answer. The name tables are searched linearly in both directions, and a checking
 * worksheet's stored source carries its sheet id after a colon. StartSession stamps the session
 * start that RecordAnswer copies into every record. RecordAnswer reads the current problem, the
 * entry or the chosen Standard Test choice, and the marks from program.drill, then hands the
 * record to AnswerSink.
 */
#include "answer_record.h"

#include <array>
#include <utility>

#include "checking_sheet_file.h"
#include "name_encoding.h"
#include "program.h"

namespace zotal {

namespace {

constexpr std::array<std::pair<AnswerOutcome, const char*>, 6> OutcomeNames{{
    {AnswerOutcome::Right, "right"},
    {AnswerOutcome::Wrong, "wrong"},
    {AnswerOutcome::AnswerShown, "answer-shown"},
    {AnswerOutcome::Skipped, "skipped"},
    {AnswerOutcome::ChoiceRight, "choice-right"},
    {AnswerOutcome::ChoiceWrong, "choice-wrong"},
}};

constexpr std::array<std::pair<ProblemSource, const char*>, 3> SourceNames{{
    {ProblemSource::Drill, "drill"},
    {ProblemSource::WorksheetCorrection, "worksheet-correction"},
    {ProblemSource::CheckingWorksheet, "checking-worksheet"},
}};

// Drops the blanks of the fixed-width text: " 123" gives "123", and an all-blank entry gives "".
std::string Digits(std::string_view entry) {
    std::string digits;
    for (const char c : entry) {
        if (c != ' ') {
            digits += c;
        }
    }
    return digits;
}

}  // namespace

const char* OutcomeName(AnswerOutcome outcome) {
    for (const auto& [value, name] : OutcomeNames) {
        if (value == outcome) {
            return name;
        }
    }
    // A value missing from the table gives an empty name.
    return "";
}

bool OutcomeFromName(const std::string& name, AnswerOutcome& outcome) {
    for (const auto& [value, text] : OutcomeNames) {
        if (name == text) {
            outcome = value;
            return true;
        }
    }
    // On an unknown name the output argument is left as it was.
    return false;
}

const char* SourceName(ProblemSource source) {
    for (const auto& [value, name] : SourceNames) {
        if (value == source) {
            return name;
        }
    }
    return "";
}

bool SourceFromName(const std::string& name, ProblemSource& source) {
    for (const auto& [value, text] : SourceNames) {
        if (name == text) {
            source = value;
            return true;
        }
    }
    return false;
}

std::string StoredSource(const AnswerRecord& record) {
    std::string stored = SourceName(record.source);
    if (record.source == ProblemSource::CheckingWorksheet && !record.sheetId.empty()) {
        stored += ":" + record.sheetId;
    }
    return stored;
}

bool SourceFromStored(const std::string& stored, AnswerRecord& record) {
    const std::size_t colon = stored.find(':');
    ProblemSource source = ProblemSource::Drill;
    // Without a colon, substr(0, npos) takes the whole text, so "drill" parses as it stands.
    if (!SourceFromName(stored.substr(0, colon), source)) {
        return false;
    }
    std::string id = colon == std::string::npos ? std::string() : stored.substr(colon + 1);
    // A colon is accepted only after "checking-worksheet" and only with an id IsCheckingSheetId
    // accepts; "drill:x" fails. A bare "checking-worksheet" gives an empty id.
    if (colon != std::string::npos &&
        (source != ProblemSource::CheckingWorksheet || !IsCheckingSheetId(id))) {
        return false;
    }
    // The record is changed only once the whole text has parsed.
    record.source = source;
    record.sheetId = std::move(id);
    return true;
}

void StartSession(Program& program) {
    program.drill.SessionStart = program.WallClock();
}

void EndSession(Program& program) {
    if (program.SessionEndSink) {
        program.SessionEndSink();
    }
}

void RecordAnswer(Program& program, AnswerOutcome outcome) {
    if (!program.AnswerSink) {
        return;
    }
    const DrillState& d = program.drill;
    const Problem& p = CurrentProblem(program);
    AnswerRecord record;
    record.time = program.WallClock();
    record.sessionStart = d.SessionStart;
    record.setStart = d.SetStart;
    record.program = std::string(program.variant->ProgramName);
    // The settings keep the name as ISO-8859-1; the history holds UTF-8.
    record.child = Latin1ToUtf8(Text(program.settings.Name));
    record.level = TableLevel(program);  // the level the drill used, not a damaged file's number
    record.mode = program.settings.Mode;
    record.top = p.Top;
    record.bottom = p.Bottom;
    // A subtraction problem's third number is stored as 0.
    record.third = program.variant->Subtracts() ? 0 : p.Third;
    record.result = p.Result;
    if (outcome == AnswerOutcome::ChoiceRight || outcome == AnswerOutcome::ChoiceWrong) {
        // ChosenChoice indexes ChoiceText, so it must name a shown choice whenever a choice
        // outcome is recorded.
        record.answer = Digits(Text(d.ChoiceText[static_cast<std::size_t>(d.ChosenChoice)]));
    } else {
        record.answer = Digits(Text(d.Entry));
    }
    // Joins the three mark texts: no mark, a 9 over the tens and a 2 over the hundreds give "
    // |9|2".
    for (std::size_t k = 1; k <= 3; ++k) {
        record.marks += (k > 1 ? "|" : "") + std::string(Text(d.MarkText[k]));
    }
    record.outcome = outcome;
    record.helpsUsed = d.HelpsUsed;
    // Uses program.Clock, not WallClock, measured from the problem's start.
    record.seconds = program.Clock() - d.ProblemStart;
    // Mode P is a worksheet's answers typed in; a checking worksheet's only while the problem
    // file read for the correction was the sheet (StartWorksheetCorrection).
    if (program.settings.Mode != 'P') {
        record.source = ProblemSource::Drill;
    } else if (program.checkingSheetId.empty()) {
        record.source = ProblemSource::WorksheetCorrection;
    } else {
        record.source = ProblemSource::CheckingWorksheet;
        record.sheetId = program.checkingSheetId;
    }
    program.AnswerSink(record);
}

}  // namespace zotal
