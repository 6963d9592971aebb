#pragma once

// What each command of the work window does to the drill, and in which modes it does nothing.
// The engine applies a command and answers what the window is to show: a help view, the
// picture break, the end of the set, its own closing, and which repaint follows. It draws
// nothing, opens no dialog and shows no help itself.

namespace zotal {

struct Program;

// The help the window draws after the engine has done the bookkeeping.
enum class HelpView {
    None,
    Picture,       // the place-value picture (answer mode off)
    WorkedAnswer,  // the place-value view playing the answer into the entry (answer mode on)
    Table,         // the table of basic facts, modal
};

enum class Repaint {
    None,
    Entry,        // the answer row, time, score, choices and marks
    All,          // everything, on top of what is shown
    EraseAndAll,  // the window wiped first, so nothing of a picture or break is left
};

// What the window does after a command, in this order: give the Key label DirectionText,
// uncheck the five choice buttons, draw the help, play the break; then either leave, or repaint
// and, when the set is done, finish it ("All Problems Completed", then leave).
struct CommandResult {
    bool directionShown = false;
    bool uncheckChoices = false;
    HelpView help = HelpView::None;
    // The break plays; once it is over, MoveOn() says what follows (the next problem draws its
    // random numbers after the break's).
    bool playBreak = false;
    bool finishSet = false;
    bool leave = false;
    Repaint repaint = Repaint::None;

    bool operator==(const CommandResult&) const = default;
};

// Whether command `id` acts in `mode`. 'P' (worksheet correction) and letters of no mode act as
// Tutorial, also for the keys of the helps whose buttons that window does not make.
bool CommandActs(char mode, int id);

// Applies one command of the work window. A problem left with its right answer shown takes any
// command, acting or not, to move on instead.
CommandResult RunCommand(Program& program, int id);

// The next problem on screen, or the end of the set when none is left.
CommandResult MoveOn(Program& program);

}  // namespace zotal
