/*
 * Records each help a child uses and decides whether it costs a deduction, using the settings
 * switch that DeductionSwitch pairs with the help kind.
 */
#include "help_use.h"

#include "program.h"

namespace zotal {

char DeductionSwitch(const Settings& settings, HelpKind kind) {
    switch (kind) {
        case HelpKind::Table:
            return settings.DeductAnswer;
        case HelpKind::Answer:
            return settings.DeductPicture;
        case HelpKind::Picture:
            return settings.DeductLookup;
    }
    return '\0';
}

HelpCost CountHelpUse(Program& program, HelpKind kind) {
    constexpr unsigned flags[] = {helps::Table, helps::Answer, helps::Picture};
    // The help is marked in HelpsUsed even when it is free.
    program.drill.HelpsUsed |= flags[static_cast<int>(kind)];
    if (!IsOn(DeductionSwitch(program.settings, kind))) {
        return HelpCost::Free;
    }
    ++program.drill.DeductionCount;
    return HelpCost::Deducted;
}

}  // namespace zotal
