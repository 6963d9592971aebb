#pragma once

// The mode letters and their names: the four a teacher chooses in the options dialog, in the
// dialog's order, and 'P', which only worksheet correction sets and which is never stored.

#include <array>
#include <string_view>

#include "translatable.h"

namespace zotal {

struct ModeName {
    char letter;
    std::string_view name;
};

inline constexpr std::array<ModeName, 4> DrillModes{{
    {'T', Translatable("Modes", "Tutorial")},
    {'D', Translatable("Modes", "Drill")},
    {'X', Translatable("Modes", "Test")},
    {'S', Translatable("Modes", "Standard Test")},
}};

inline constexpr char CorrectionMode = 'P';

inline constexpr bool IsDrillMode(char letter) {
    for (const ModeName& m : DrillModes) {
        if (m.letter == letter) {
            return true;
        }
    }
    return false;
}

// The mode's name; empty for a letter of no mode.
inline constexpr std::string_view NameOfMode(char letter) {
    if (letter == CorrectionMode) {
        return Translatable("Modes", "Worksheet correction");
    }
    for (const ModeName& m : DrillModes) {
        if (m.letter == letter) {
            return m.name;
        }
    }
    return {};
}

}  // namespace zotal
