/*
 * Stores the chosen number, or 0 when it is outside 1 to ChoiceCount. The choice counts and is
 * recorded as right only when it equals CorrectChoice; otherwise it counts as wrong.
 */
#include "standard_choice.h"

#include "program.h"

namespace zotal {

ChoiceOutcome JudgeChoice(Program& program, int choice) {
    DrillState& d = program.drill;
    const bool named = choice >= 1 && choice <= ChoiceCount;
    d.ChosenChoice = static_cast<int16_t>(named ? choice : 0);
    if (named && choice == d.CorrectChoice) {
        ++d.RightCount;
        RecordAnswer(program, AnswerOutcome::ChoiceRight);
        return ChoiceOutcome::Right;
    }
    ++d.WrongCount;
    RecordAnswer(program, AnswerOutcome::ChoiceWrong);
    return ChoiceOutcome::Wrong;
}

}  // namespace zotal
