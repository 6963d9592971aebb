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

// The helps used on one problem, as bits.
namespace helps {
inline constexpr unsigned Picture = 1;
inline constexpr unsigned Answer = 2;
inline constexpr unsigned Table = 4;
}  // namespace helps

struct AnswerRecord {
    int64_t time = 0;          // time of day, seconds since 1970
    int64_t sessionStart = 0;  // time of day the work window opened: one session
    std::string program;       // "ZOSUBH" or "ZOADDH"
    std::string child;         // the name set in the options, in UTF-8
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
};

// Stable names of the outcomes, as stored.
const char* OutcomeName(AnswerOutcome outcome);
bool OutcomeFromName(const std::string& name, AnswerOutcome& outcome);

// A new opening of the work window begins a session.
void StartSession(Program& program);

// Hands the record of the problem on screen, with this outcome, to the sink.
void RecordAnswer(Program& program, AnswerOutcome outcome);

}  // namespace zotal
