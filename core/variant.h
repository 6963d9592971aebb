#pragma once

// The values that differ between the subtraction and the addition program, as data: texts, file
// names, level tables, layouts, formats. Each program's main() hands its own constant to the
// engine. Where the two differ in what they do rather than in a value (problem generation, the
// mark key, the column work, several windows) the code asks `operation` or `Subtracts()`.

#include <array>
#include <cstdint>
#include <string_view>

#include "level_layout.h"
#include "translatable.h"

namespace zotal {

enum class Operation { Subtraction, Addition };

inline constexpr int MaxLevels = 7;

struct Variant {
    Operation operation;
    std::string_view ProgramName;  // "ZOSUBH"
    std::string_view HelpFile;
    std::string_view ProblemFile;
    long SettingsOffset;  // where this program's record starts in the settings file
    int16_t LevelCount;
    std::array<std::string_view, MaxLevels> LevelLabels;    // options dialog
    std::string_view OperationWord;                         // caption, with its trailing blank
    std::array<std::string_view, MaxLevels> LevelCaptions;  // caption, level part
    std::string_view StandardCaption;                       // caption, mode part of 'S'
    char MarkKey;                                           // lower case; upper case works too
    std::string_view MarkButtonCaption;
    std::string_view SignText;
    int16_t FirstBitmap;
    int16_t LastBitmap;
    std::array<LevelLayout, MaxLevels> Layouts;
    std::array<bool, MaxLevels> ThreeRows;
    bool BorrowDrawing;
    int16_t CounterColor;  // colour numbers of the graphics kit
    int16_t ScoreColor;
    const char* ScoreFormat;
    const char* TableLineFormat;
    std::array<int16_t, MaxLevels> TimeFactor;
    std::array<int16_t, MaxLevels> DrawBound;  // 0: the level lists every pair instead

    bool Subtracts() const { return operation == Operation::Subtraction; }
};

namespace detail {
inline constexpr LevelLayout TwoRows{50, 10, 50, 50, 130, 0, 225, 130, 215, 100};
inline constexpr LevelLayout SmallAddition{50, 10, 50, 50, 140, 0, 235, 140, 225, 100};
inline constexpr LevelLayout TenAddition{50, 10, 50, 50, 140, 0, 235, 140, 235, 100};
inline constexpr LevelLayout ThreeRowAddition{50, 10, 50, 50, 120, 190, 285, 190, 275, 80};
}  // namespace detail

inline constexpr Variant Subtraction{
    .operation = Operation::Subtraction,
    .ProgramName = "ZOSUBH",
    .HelpFile = "zosubh.hlp",
    .ProblemFile = "subprob.$$$",
    .SettingsOffset = 200,
    .LevelCount = 6,
    .LevelLabels = {"0-5", "0-10", "0-20", "11-99", "11-999", "11-9999", ""},
    .OperationWord = Translatable("Caption", "Subtraction "),
    .LevelCaptions = {Translatable("Caption", " <- Level 0-5 -> "),
                      Translatable("Caption", " <- Level 0-10 -> "),
                      Translatable("Caption", " <- Level 0-20 -> "),
                      Translatable("Caption", " <- Level 11-99 -> "),
                      Translatable("Caption", " <- Level 11-999 -> "),
                      Translatable("Caption", " <- Level 11-9999 -> "), ""},
    .StandardCaption = Translatable("Caption", " <- Standard ->"),
    .MarkKey = 'b',
    .MarkButtonCaption = Translatable("WorkWindow", "&B-"),
    .SignText = "-",
    .FirstBitmap = 500,
    .LastBitmap = 506,
    .Layouts = {detail::TwoRows, detail::TwoRows, detail::TwoRows, detail::TwoRows, detail::TwoRows,
                detail::TwoRows, StartLayout},
    .ThreeRows = {false, false, false, false, false, false, false},
    .BorrowDrawing = true,
    .CounterColor = 3,
    .ScoreColor = 1,
    .ScoreFormat = "Score-> %7.3f",
    .TableLineFormat = "%3d - %3d = %3d  ",
    .TimeFactor = {2, 2, 4, 4, 6, 1, 1},
    .DrawBound = {0, 0, 0, 99, 999, 9999, 0},
};

inline constexpr Variant Addition{
    .operation = Operation::Addition,
    .ProgramName = "ZOADDH",
    .HelpFile = "zoaddh.hlp",
    .ProblemFile = "addprob.$$$",
    .SettingsOffset = 0,
    .LevelCount = 7,
    .LevelLabels = {"0-5", "0-10", "0-20", Translatable("Levels", "11-99, 2 Rows"),
                    Translatable("Levels", "11-99, 3 Rows"),
                    Translatable("Levels", "11-999, 2 Rows"),
                    Translatable("Levels", "11-999, 3 Rows")},
    .OperationWord = Translatable("Caption", "Addition "),
    .LevelCaptions = {Translatable("Caption", " <- Level 0-5 -> "),
                      Translatable("Caption", " <- Level 0-10 -> "),
                      Translatable("Caption", " <- Level 0-20 -> "),
                      Translatable("Caption", " <- Level 11-99, 2 Rows -> "),
                      Translatable("Caption", " <- Level 11-99, 3 Rows -> "),
                      Translatable("Caption", " <- Level 11-999, 2 Rows -> "),
                      Translatable("Caption", " <- Level 11-999, 3 Rows -> ")},
    .StandardCaption = Translatable("Caption", "<Standard Test>"),
    .MarkKey = 'c',
    .MarkButtonCaption = Translatable("WorkWindow", "&C+"),
    .SignText = "+",
    .FirstBitmap = 500,
    .LastBitmap = 503,
    .Layouts = {detail::SmallAddition, detail::TenAddition, detail::TwoRows, detail::TwoRows,
                detail::ThreeRowAddition, detail::TwoRows, detail::ThreeRowAddition},
    .ThreeRows = {false, false, false, false, true, false, true},
    .BorrowDrawing = false,
    .CounterColor = 1,
    .ScoreColor = 3,
    .ScoreFormat = "Score->%7.3f",
    .TableLineFormat = "%3d + %3d = %3d  ",
    .TimeFactor = {2, 2, 4, 4, 6, 6, 6},
    .DrawBound = {0, 0, 0, 99, 99, 999, 999},
};

inline constexpr std::array<const Variant*, 2> Variants{&Subtraction, &Addition};

// The program of that name ("ZOSUBH", "ZOADDH"), or null.
inline constexpr const Variant* FindVariant(std::string_view programName) {
    for (const Variant* variant : Variants) {
        if (variant->ProgramName == programName) {
            return variant;
        }
    }
    return nullptr;
}

// The level's label as the options dialog shows it ("11-99"); empty for a level the program
// does not have.
inline constexpr std::string_view LevelLabel(const Variant& variant, int level) {
    if (level < 0 || level >= variant.LevelCount) {
        return {};
    }
    return variant.LevelLabels[static_cast<std::size_t>(level)];
}

}  // namespace zotal
