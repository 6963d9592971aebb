#pragma once

// What the options dialog's two buttons do to the settings and the problem set. SAVE applies the
// teacher's choices and stores them in the settings file; EXIT applies them for this run, except
// that the subtraction program's EXIT keeps the six switches as they were. Both rebuild the
// caption and start a new problem set. It reads no controls: the dialog hands over what they show.

#include <cstdint>
#include <optional>
#include <string>

#include "file_fault.h"

namespace zotal {

struct Program;

// The dialog's controls as plain values.
struct OptionChoices {
    std::string name;
    std::optional<int16_t> level;  // the checked level button, none when none is checked
    std::optional<char> mode;      // the checked mode button's letter
    bool SubtractWrong = false;
    bool DivideByTime = false;
    bool DeductLookup = false;
    bool DeductPicture = false;
    bool DeductAnswer = false;
    bool NoBreak = false;
};

enum class OptionsButton { Save, Exit };

// What the dialog shows when it opens: a level or mode without a button of its own checks none.
OptionChoices ShownOptions(const Program& program);

// Answers why SAVE did not reach the settings file (None: it did, and always on EXIT); the
// choices apply all the same.
FileFault ApplyOptions(Program& program, const OptionChoices& choices, OptionsButton button);

}  // namespace zotal
