/*
 * Moves the teacher's choices between Settings and the dialog's plain values: ShownOptions fills
 * them for the dialog, and ApplyOptions writes them back, saves them on SAVE, then rebuilds the
 * caption and the problem set. Both walk one table of switch pairs, so each switch maps the same
 * way in both directions.
 */
#include "options.h"

#include <array>

#include "modes.h"
#include "problem_set.h"
#include "program.h"
#include "settings_file.h"

namespace zotal {

namespace {

// Each row ties a Settings switch character to its checkbox, so one loop serves both directions.
struct SwitchField {
    char Settings::*setting;
    bool OptionChoices::*choice;
};
constexpr std::array<SwitchField, 6> Switches{{
    {&Settings::SubtractWrong, &OptionChoices::SubtractWrong},
    {&Settings::DivideByTime, &OptionChoices::DivideByTime},
    {&Settings::DeductLookup, &OptionChoices::DeductLookup},
    {&Settings::DeductPicture, &OptionChoices::DeductPicture},
    {&Settings::DeductAnswer, &OptionChoices::DeductAnswer},
    {&Settings::NoBreak, &OptionChoices::NoBreak},
}};

}  // namespace

OptionChoices ShownOptions(const Program& program) {
    const Settings& s = program.settings;
    OptionChoices shown;
    shown.name = std::string(Text(s.Name));
    if (s.Level >= 0 && s.Level < program.variant->LevelCount) {
        shown.level = s.Level;
    }
    if (IsDrillMode(s.Mode)) {
        shown.mode = s.Mode;
    }
    for (const SwitchField& f : Switches) {
        shown.*(f.choice) = IsOn(s.*(f.setting));
    }
    return shown;
}

FileFault ApplyOptions(Program& program, const OptionChoices& choices, OptionsButton button) {
    Settings& s = program.settings;
    const bool save = button == OptionsButton::Save;
    SetText(s.Name, choices.name);
    // With no level button checked, level 0 is stored.
    s.Level = choices.level.value_or(0);
    if (choices.mode) {
        s.Mode = *choices.mode;
    }
    if (save || !program.variant->Subtracts()) {
        for (const SwitchField& f : Switches) {
            s.*(f.setting) = choices.*(f.choice) ? 'Y' : 'N';
        }
    }
    // Saving comes before GenerateProblemSet, which may still change Mode and BreakInterval, but
    // only in memory.
    const FileFault fault = save ? SaveSettings(program) : FileFault::None;
    BuildCaption(program);
    GenerateProblemSet(program);
    return fault;
}

}  // namespace zotal
