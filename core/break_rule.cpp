/*
 * Decides from the settings and the variant whether a picture break that is due is shown.
 */
#include "break_rule.h"

#include "program.h"

namespace zotal {

bool BreakPlays(const Program& program) {
    const Settings& s = program.settings;
    if (IsOn(s.NoBreak)) {
        return false;
    }
    return program.variant->Subtracts() || s.Mode != 'X';
}

}  // namespace zotal
