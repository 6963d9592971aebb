#pragma once

// The problem file carries the twelve worksheet problems from printing to correction: twelve
// records of 15 bytes, no header, no line breaks. It is never created or truncated, and it
// changes only once the worksheet it describes has gone to paper (or to the page's file).
//
//   subtraction: "%4d" top, "%4d" bottom, 2 filler, "%4d" difference, 1 filler
//                e.g. "  47  19    28 " for 47 - 19
//   addition:    "%3d" top, "%3d" bottom, "%3d" third (0 on 2-row levels), 1 filler,
//                "%4d" sum, 1 filler

#include <cstdint>
#include <string>

#include "file_write.h"

namespace zotal {

struct Program;
struct Problem;
struct Variant;

inline constexpr int ProblemRecordSize = 15;
inline constexpr int WorksheetSize = 12;

// One record, as the file holds `problem` in the variant's program.
std::string ProblemRecord(const Variant& variant, const Problem& problem);
// How many of a record's first bytes hold the operands: what a correction reads back.
std::size_t OperandBytes(const Variant& variant);

// The file's new bytes made ready beside it: records 1 to 12 from the problems named by
// WorksheetPicks[1..12], whatever follows them in the file kept. Nothing changes on disk until
// the replacement is committed; its fault says why it cannot be (a missing file among them).
FileReplacement PrepareProblemFile(Program& program);
// Prepares and commits at once; None when the file holds the twelve.
FileFault WriteProblemFile(Program& program);

// Replaces problems 1 to 12 of the set with the file's and restarts the counters and clock.
// A record that is missing or does not hold a problem leaves its entry as it was. Always 0.
int16_t ReadProblemFile(Program& program);
// The same on the bytes of a problem file held in memory (null: there is no file).
int16_t ReadProblemFileFrom(Program& program, const std::string* file);

}  // namespace zotal
