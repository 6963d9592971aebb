/*
 * Turns one work-window command into changes to the drill state and a CommandResult that tells the
 * window what to show. RunCommand first honours a pending move-on, then filters the command by
 * mode through CommandActs, and dispatches digits, choices and named commands. Check and MoveOn
 * both end in NextProblem, and a set with nothing left becomes Finishing. After a playBreak
 * result, the window must call MoveOn itself once the break ends.
 */
#include "work_command.h"

#include <string_view>

#include "answer_entry.h"
#include "answer_record.h"
#include "break_rule.h"
#include "command_ids.h"
#include "entry_direction.h"
#include "help_use.h"
#include "problem_set.h"
#include "program.h"
#include "right_answer.h"
#include "standard_choice.h"

namespace zotal {

namespace {

// The modes in which a command of the work window does nothing at all.
std::string_view IgnoringModes(int id) {
    // A mode letter found in the returned string makes the command do nothing. For example, Answer
    // in mode 'D' returns "XSD", which contains 'D', so Answer is ignored.
    switch (id) {
        case commands::New:
        case commands::Table:
        case commands::Picture:
            return "XS";
        case commands::Answer:
            return "XSD";
        case commands::Check:
            return "S";
        default:
            return "";
    }
}

bool IsWorkCommand(int id) {
    return (id >= commands::Exit && id <= commands::Clear) || commands::IsChoiceCommand(id);
}

CommandResult Repainting(Repaint repaint) {
    return {.repaint = repaint};
}

// The set is done. The counters are brought up to date on a clean window first: the completion
// box must not stand over a count that leaves out the last answer.
CommandResult Finishing() {
    return {.finishSet = true, .repaint = Repaint::EraseAndAll};
}

CommandResult Check(Program& program) {
    const int16_t result = CheckAnswer(program);
    // A due break either plays, which leaves MoveOn to the window, or, when BreakPlays says no,
    // moves on at once.
    if (result == BreakDue) {
        if (BreakPlays(program)) {
            return {.playBreak = true};
        }
        return MoveOn(program);
    }
    // A result of 1 holds the problem with its right answer and shows the picture; any other
    // result goes straight to the next problem.
    if (result == 1) {
        ShowRightAnswer(program);
        return {.help = HelpView::Picture, .repaint = Repaint::All};
    }
    if (NextProblem(program) == SetExhausted) {
        return Finishing();
    }
    DrillState& d = program.drill;
    // A picture shown for this problem needs the window wiped, or it would linger under the next
    // problem.
    if (d.PictureShown == 'y') {
        d.PictureShown = 'n';
        return Repainting(Repaint::EraseAndAll);
    }
    return Repainting(Repaint::All);
}

// The worked answer: counted, recorded with what the child had typed, written from the ones
// place, and then held on screen until the next command moves on.
CommandResult ShowWorkedAnswer(Program& program) {
    CountHelpUse(program, HelpKind::Answer);
    RecordAnswer(program, AnswerOutcome::AnswerShown);
    // Whether SetDirectionForAnswer changed the direction decides whether the Key label is
    // redrawn.
    const bool directionSet = SetDirectionForAnswer(program);
    ShowRightAnswer(program);
    return {
        .directionShown = directionSet, .help = HelpView::WorkedAnswer, .repaint = Repaint::All};
}

}  // namespace

bool CommandActs(char mode, int id) {
    if (!IsWorkCommand(id) || id == commands::Nothing) {
        return false;
    }
    if (commands::IsChoiceCommand(id)) {
        // Choice buttons act only in mode 'S'. The other commands behave the other way round: 'S'
        // ignores New, Table, Picture, Answer and Check.
        return mode == 'S';
    }
    return IgnoringModes(id).find(mode) == std::string_view::npos;
}

CommandResult MoveOn(Program& program) {
    if (NextProblem(program) == SetExhausted) {
        return Finishing();
    }
    return Repainting(Repaint::EraseAndAll);
}

CommandResult RunCommand(Program& program, int id) {
    DrillState& d = program.drill;
    // A held right answer consumes the command, whatever it is and even if it would not act in
    // this mode; the command itself is dropped.
    if (d.AdvancePending == 'y') {
        d.AdvancePending = 'n';
        return MoveOn(program);
    }
    if (!CommandActs(program.settings.Mode, id)) {
        return {};
    }
    if (commands::IsDigitCommand(id)) {
        EnterKey(program, static_cast<int16_t>(commands::DigitOf(id)));
        return Repainting(Repaint::Entry);
    }
    if (commands::IsChoiceCommand(id)) {
        JudgeChoice(program, commands::ChoiceOf(id));
        // After any choice, right or wrong, the next problem comes on, and the choice buttons are
        // unchecked for it.
        CommandResult result = MoveOn(program);
        result.uncheckChoices = true;
        return result;
    }
    switch (id) {
        case commands::Key:
            ToggleDirection(d);
            return {.directionShown = true, .repaint = Repaint::All};
        case commands::Exit:
            return {.leave = true};
        case commands::New:
            RecordAnswer(program, AnswerOutcome::Skipped);
            return MoveOn(program);
        case commands::Check:
            return Check(program);
        case commands::Table:
            CountHelpUse(program, HelpKind::Table);
            return {.help = HelpView::Table};
        case commands::Answer:
            return ShowWorkedAnswer(program);
        case commands::Picture:
            CountHelpUse(program, HelpKind::Picture);
            d.PictureShown = 'y';
            return {.help = HelpView::Picture};
        case commands::Clear:
            // Clear repaints everything, not just the entry row as the digit and Mark keys do.
            EnterKey(program, KeyClear);
            return Repainting(Repaint::All);
        case commands::Mark:
            EnterKey(program, KeyMark);
            return Repainting(Repaint::Entry);
        default:
            return {};
    }
}

}  // namespace zotal
