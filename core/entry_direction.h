#pragma once

// Which way typed digits fill the entry ('l' from the ones place leftwards, 'r' calculator
// style) together with the letter the Key label shows. It places no digits: answer_entry does.

namespace zotal {

struct DrillState;
struct Program;

// 'r' shows "R"; any other letter shows "L".
void SetDirection(DrillState& drill, char direction);

// 'l' becomes 'r'; anything else becomes 'l'.
void ToggleDirection(DrillState& drill);

// The worked answer is written from the ones place, except on level 0, where the direction
// stays as the child left it. Answers whether the direction was set.
bool SetDirectionForAnswer(Program& program);

}  // namespace zotal
