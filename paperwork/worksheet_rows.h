#pragma once

// The rows of a printed worksheet: three blocks of four problems side by side, every number
// right-aligned in its field so that with a fixed-pitch font the digits stand in columns.
//
//   y  50  "   47   35   12   88"     top operands of picks 1-4
//   y 100  " - 19 - 17 -  8 - 29"     second operands, the sign before each
//   y 130  "  ---  ---  ---  ---"     the rule; the answer is written under it
//   then the same for picks 5-8 from y 230 and picks 9-12 from y 410. Three-addend worksheets
//   have a third row with the plus sign, and blocks 230 apart.

#include <string>
#include <vector>

namespace zotal {
struct Program;
}

namespace paperwork {

struct WorksheetRow {
    int y = 0;  // logical units; every row starts at x 0
    std::string text;
};

// The rows for the problems named by WorksheetPicks[1..12], at the program's level.
std::vector<WorksheetRow> WorksheetRows(const zotal::Program& program);

// The worksheet pen's size: smaller where the numbers take four digits.
int WorksheetTextSize(const zotal::Program& program);

}  // namespace paperwork
