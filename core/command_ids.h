#pragma once

// Command numbers of the menus, key tables and controls, as the programs' resources give them.
// The engine decides what the work window's commands do by these numbers; the windows and the
// resources name them through ui::commands.

#include "standard_choice.h"

namespace zotal::commands {

// Title window
inline constexpr int Quit = 101;
inline constexpr int Tutorial = 103;
inline constexpr int PaperworkPrint = 104;
inline constexpr int PaperworkCorrect = 105;
inline constexpr int Help = 106;
inline constexpr int Options = 167;

// Work window
inline constexpr int Exit = 107;
inline constexpr int New = 108;
inline constexpr int Key = 109;
inline constexpr int Answer = 110;
inline constexpr int Nothing = 111;
inline constexpr int Table = 112;
inline constexpr int Picture = 113;
inline constexpr int Check = 114;
inline constexpr int DigitOne = 115;  // 115 to 123: the digits 1 to 9
inline constexpr int DigitZero = 124;
inline constexpr int Mark = 125;
inline constexpr int Clear = 126;
inline constexpr int ChoiceGroup = 170;
inline constexpr int FirstChoice = 171;  // 171 to 175

inline constexpr int DigitCommand(int digit) {
    return digit == 0 ? DigitZero : DigitOne + digit - 1;
}
inline constexpr bool IsDigitCommand(int id) {
    return id >= DigitOne && id <= DigitZero;
}
inline constexpr int DigitOf(int id) {
    return id == DigitZero ? 0 : id - DigitOne + 1;
}

// Standard Test choices 1 to 5.
inline constexpr int ChoiceCommand(int choice) {
    return ChoiceGroup + choice;
}
inline constexpr bool IsChoiceCommand(int id) {
    return id >= FirstChoice && id < FirstChoice + ChoiceCount;
}
inline constexpr int ChoiceOf(int id) {
    return id - ChoiceGroup;
}

// Options dialog
inline constexpr int NameEdit = 142;
inline constexpr int FirstLevel = 143;  // 143 to 149
inline constexpr int SubtractWrong = 156;
inline constexpr int DivideByTime = 157;
inline constexpr int DeductLookup = 158;
inline constexpr int DeductPicture = 159;
inline constexpr int DeductAnswer = 160;
inline constexpr int ModeTutorial = 161;
inline constexpr int ModeDrill = 162;
inline constexpr int ModeTest = 163;
inline constexpr int Save = 164;
inline constexpr int ExitDialog = 165;
inline constexpr int LevelGroup = 166;
inline constexpr int ModeGroup = 168;
inline constexpr int ModeStandard = 169;
inline constexpr int NoBreak = 176;

// Table dialog
inline constexpr int TableOk = 128;
inline constexpr int TableList = 141;

}  // namespace zotal::commands
