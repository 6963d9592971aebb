#pragma once

// Whether the picture break plays when CheckAnswer reports it due: the teacher can switch it
// off ("No Vodiv Ororo"), and the addition program never plays it in a Test. It plays nothing
// itself and does not decide when a break is due (CheckAnswer does).

namespace zotal {

struct Program;

bool BreakPlays(const Program& program);

}  // namespace zotal
