/*
 * Sets and flips the entry direction, keeping DirectionText in step, and resets the direction to
 * 'l' before a worked answer unless the level is 0 or below.
 */
#include "entry_direction.h"

#include "program.h"

namespace zotal {

void SetDirection(DrillState& drill, char direction) {
    drill.Direction = direction;
    SetText(drill.DirectionText, direction == 'r' ? "R" : "L");
}

void ToggleDirection(DrillState& drill) {
    SetDirection(drill, drill.Direction == 'l' ? 'r' : 'l');
}

bool SetDirectionForAnswer(Program& program) {
    if (program.settings.Level <= 0) {
        return false;
    }
    SetDirection(program.drill, 'l');
    return true;
}

}  // namespace zotal
