#pragma once

// The settings file "zotal.$$$": one 100-byte record per program (101 on disk, the newline
// stored as CR LF), the addition program's at offset 0 and the subtraction program's at 200.
// Bytes a program does not own are written back exactly as read. The file is never created.

#include <cstddef>
#include <string>
#include <string_view>

#include "file_fault.h"

namespace zotal {

struct Program;

inline constexpr std::string_view SettingsFileName = "zotal.$$$";

// Record layout, byte offsets within a record: the five scoring switches, the mode, the level
// "%2d", the break interval (always " 10"), the name (zero padded), the no-break switch and the
// newline; bytes 31-39 and 41-98 belong to nobody.
namespace settings_record {
inline constexpr std::size_t SubtractWrong = 0;
inline constexpr std::size_t DivideByTime = 1;
inline constexpr std::size_t DeductLookup = 2;
inline constexpr std::size_t DeductPicture = 3;
inline constexpr std::size_t DeductAnswer = 4;
inline constexpr std::size_t Mode = 5;  // the stored mode: never 'P'
inline constexpr std::size_t Level = 6;
inline constexpr std::size_t LevelWidth = 2;
inline constexpr std::size_t BreakInterval = 8;
inline constexpr std::size_t BreakIntervalWidth = 3;
inline constexpr std::size_t Name = 11;
inline constexpr std::size_t NameWidth = 20;
inline constexpr std::size_t NoBreak = 40;
inline constexpr std::size_t Newline = 99;
}  // namespace settings_record

void ReadSettings(Program& program);
// The same on the bytes of a settings file held in memory (null: there is no file).
void ReadSettingsFrom(Program& program, const std::string* file);
void BuildCaption(Program& program);
// Writes the program's record in place and answers why it did not (None: it is on disk). A
// missing file, one that ends before the record, a link or one that cannot be written is left
// alone; the settings in memory stay as they are either way.
FileFault SaveSettings(Program& program);

}  // namespace zotal
