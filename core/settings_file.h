#pragma once

// The settings file "zotal.$$$": one 100-byte record per program (101 on disk, the newline
// stored as CR LF), the addition program's at offset 0 and the subtraction program's at 200.
// Bytes a program does not own are written back exactly as read. The file is never created.
//
// Record layout: 0-4 the five scoring switches, 5 mode, 6-7 level "%2d", 8-10 " 10",
// 11-30 name (zero padded), 40 the no-break switch, 99 newline; the rest belongs to nobody.

#include <string_view>

namespace zotal {

struct Program;

inline constexpr std::string_view SettingsFileName = "zotal.$$$";

void ReadSettings(Program& program);
void BuildCaption(Program& program);
void SaveSettings(Program& program);

}  // namespace zotal
