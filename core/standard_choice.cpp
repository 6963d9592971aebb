#include "standard_choice.h"

#include "program.h"

namespace zotal {

ChoiceOutcome JudgeChoice(Program& program, int choice) {
    DrillState& d = program.drill;
    if (choice >= 1 && choice <= ChoiceCount && choice == d.CorrectChoice) {
        ++d.RightCount;
        return ChoiceOutcome::Right;
    }
    ++d.WrongCount;
    return ChoiceOutcome::Wrong;
}

}  // namespace zotal
