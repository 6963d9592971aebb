#pragma once

// Where a child stands with each program and what the teacher can do about it, in words: the
// state with its evidence, and for a procedure the note of core/procedure_notes.h (what the
// child believes, one sentence to say, the help of the program that shows the right way and the
// level to practise at). For the window and the report's pages.

#include <QString>
#include <string>
#include <vector>

#include "child_report.h"
#include "core/help_use.h"

namespace report {

// "Suspected", "Confirmed", "Not confirmed", "Unstable", "None".
QString StateTitle(zotal::DiagnosisState state);

// One sentence on the state and its evidence, in the user's language.
QString StateSentence(const ProgramState& state);

// The help as the program's button names it, with what it shows.
QString HelpText(zotal::HelpKind help);

// "Where the child stands" for every program the child worked in, with the teacher's note under
// each procedure suspected, confirmed or unstable. HTML, names escaped.
QString StandingHtml(const ChildReport& child);

}  // namespace report
