#pragma once

// The side file that marks a problem file as a checking worksheet: "subprob.chk" beside
// "subprob.$$$" ("addprob.chk" beside "addprob.$$$"). The report writes both; a program taking a
// worksheet's answers records them as the sheet's only while the problem file still holds the
// twelve problems the side file lists, so a worksheet printed since is an ordinary one again.
//
// Text, one field a line, CR LF as the programs' text files:
//
//   zotal-checking-sheet 1
//   id c65f0a3b1-00009c2e
//   program ZOSUBH
//   level 3
//   problem 503 78 0        twelve lines, in print order: top, bottom, third (0: no third row)

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "column_work.h"
#include "variant.h"

namespace zotal {

struct Program;

struct CheckingSheetFile {
    std::string id;
    const Variant* variant = &Subtraction;
    int16_t level = 0;
    std::vector<ColumnProblem> problems;  // twelve
};

// "subprob.chk", "addprob.chk".
std::string CheckingSheetFileName(const Variant& variant);

// An id is 1 to 32 letters, digits and '-': it stands in the history's source column after a
// colon and in file names, and must forge neither.
bool IsCheckingSheetId(std::string_view id);

// A new id from the time of day and a random number: "c" and both in hex.
std::string NewCheckingSheetId(int64_t now, uint32_t random);

std::string FormatCheckingSheetFile(const CheckingSheetFile& sheet);

// nullopt for anything but a whole side file of a known program with twelve problems.
std::optional<CheckingSheetFile> ParseCheckingSheetFile(std::string_view text);

// True when the first twelve records of `problemFile` hold the sheet's problems, operand for
// operand, in the variant's record layout.
bool ProblemFileHolds(const Variant& variant, std::string_view problemFile,
                      const std::vector<ColumnProblem>& problems);

// The id of the checking sheet in the program's folder when its side file is the program's and
// the problem file holds its problems; empty otherwise.
std::string CheckingSheetInProblemFile(const Program& program);

}  // namespace zotal
