#pragma once

#include <cstdint>

#include "fixed_text.h"

namespace zotal {

inline constexpr int SettingsRecordSize = 100;  // 101 bytes on disk: the newline is CR LF

// The teacher's choices. Switches are on only when they hold 'Y'.
struct Settings {
    int16_t Level = 0;
    char Mode = '\0';  // 'T', 'D', 'X', 'S'; 'P' in memory only, while a worksheet is corrected
    char SubtractWrong = '\0';
    char DivideByTime = '\0';
    char DeductLookup = '\0';
    char DeductPicture = '\0';
    char DeductAnswer = '\0';
    char NoBreak = '\0';
    int16_t BreakInterval = 0;
    FixedText<21> Name{};
    FixedText<SettingsRecordSize> FileRecord{};  // the record as last read or written
    FixedText<100> Caption{};
};

inline bool IsOn(char flag) {
    return flag == 'Y';
}

}  // namespace zotal
