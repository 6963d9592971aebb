#pragma once

// What the answer history hears of the drill: one record for each answer checked, each Answer
// help shown, each problem skipped with New and each Standard Test choice. The engine fills the
// record and hands it to Program::AnswerSink; where records are kept is not its business, and
// without a sink nothing happens.

#include <cstdint>
#include <string>

namespace zotal {

struct Program;

enum class AnswerOutcome { Right, Wrong, AnswerShown, Skipped, ChoiceRight, ChoiceWrong };

// Where the problem came from: the drill's own set, a worksheet's answers typed in, or a
// checking worksheet.
enum class ProblemSource { Drill, WorksheetCorrection, CheckingWorksheet };

// The helps used on one problem, as bits.
namespace helps {
inline constexpr unsigned Picture = 1;
inline constexpr unsigned Answer = 2;
inline constexpr unsigned Table = 4;
}  // namespace helps

struct AnswerRecord {
    // Random, given when the history takes the record; the same record read from several places
    // is one record.
    std::string uuid;
    int64_t time = 0;          // time of day, seconds since 1970
    int64_t sessionStart = 0;  // time of day the work window opened
    // Time of day the problem set began: leaving the work window and coming back to the same set
    // is one session of the report.
    int64_t setStart = 0;
    std::string program;  // "ZOSUBH" or "ZOADDH"
    std::string child;    // the name set in the options, in UTF-8
    int level = 0;
    char mode = 'T';
    int32_t top = 0;
    int32_t bottom = 0;
    int32_t third = 0;
    int32_t result = 0;  // the right answer
    // The answer as typed: the entry's digits without blanks (empty when nothing was typed); for
    // a Standard Test choice, the number chosen.
    std::string answer;
    // The marks over the tens, hundreds and thousands as shown, separated by '|' (" " no mark).
    std::string marks;
    AnswerOutcome outcome = AnswerOutcome::Right;
    unsigned helpsUsed = 0;
    int32_t seconds = 0;  // on this problem
    ProblemSource source = ProblemSource::Drill;
    // A checking worksheet's id (checking_sheet_file.h); empty for every other source.
    std::string sheetId;
    // Filled by the history: the machine whose history holds the record, the configured class
    // (empty if none), and whether the school's server has it.
    std::string machine;
    std::string className;
    bool sent = false;
};

// Stable names of the outcomes, as stored.
const char* OutcomeName(AnswerOutcome outcome);
bool OutcomeFromName(const std::string& name, AnswerOutcome& outcome);
const char* SourceName(ProblemSource source);
bool SourceFromName(const std::string& name, ProblemSource& source);

// The source as the history stores it: its name, and for a checking worksheet the sheet's id
// after a colon ("checking-worksheet:c20240311-1a2b3c"), so that schema 2's source column
// carries the id without a column of its own.
std::string StoredSource(const AnswerRecord& record);
// Sets `source` and `sheetId` from a stored source; false for a text that is none.
bool SourceFromStored(const std::string& stored, AnswerRecord& record);

// A new opening of the work window begins a session.
void StartSession(Program& program);

// The work window closed: the history may pass on what it holds (the program's SessionEndSink).
void EndSession(Program& program);

// Hands the record of the problem on screen, with this outcome, to the sink.
void RecordAnswer(Program& program, AnswerOutcome outcome);

}  // namespace zotal
