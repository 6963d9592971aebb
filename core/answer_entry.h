#pragma once

// The answer as the child writes it on paper: digits into four places in either direction,
// and borrow or carry marks over the columns. It judges nothing but the finished entry
// (CheckAnswer); the marks are an aid and never count.

#include <cstdint>

namespace zotal {

struct DrillState;
struct Program;

// A digit 0 to 9, KeyClear or KeyMark. Always 0.
int16_t EnterKey(Program& program, int16_t code);

// 0 right, 1 wrong, BreakDue right and a picture break is due.
int16_t CheckAnswer(Program& program);

// An empty entry and no marks.
void ClearEntry(DrillState& drill);

// The entry read as a number; an empty entry reads 0.
int32_t EntryValue(const Program& program);

}  // namespace zotal
