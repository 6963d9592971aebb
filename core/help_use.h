#pragma once

// What a help costs: each of the three helps adds at most one deduction, when the teacher's
// switch for it is on. The switches are consulted crosswise, as the options dialog has always
// wired them: Table by "Deduct for Answer", Answer by "Deduct for Picture", Picture by "Deduct
// for Lookup". It does not show any help, nor decide in which modes a help may be used.

namespace zotal {

struct Program;
struct Settings;

enum class HelpKind { Table, Answer, Picture };
enum class HelpCost { Free, Deducted };

// The switch that decides whether `kind` costs a point.
char DeductionSwitch(const Settings& settings, HelpKind kind);

// Notes the help as used on the problem on screen, and counts one use in DeductionCount when its
// switch is on.
HelpCost CountHelpUse(Program& program, HelpKind kind);

}  // namespace zotal
