// The work window's command handler: what each key, button and radio button does, and in
// which modes it does nothing.

#include <string_view>

#include "commands.h"
#include "core/answer_entry.h"
#include "core/entry_direction.h"
#include "core/help_use.h"
#include "core/problem_set.h"
#include "core/right_answer.h"
#include "core/standard_choice.h"
#include "picture_break.h"
#include "place_value.h"
#include "platform/message_box.h"
#include "table_dialog.h"
#include "tutor_window.h"

namespace ui {

namespace {

// Modes in which a command does nothing at all.
std::string_view IgnoringModes(int id) {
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

}  // namespace

void TTutorWindow::OnCommand(int id) {
    zotal::Program& program = context_.program;
    zotal::DrillState& d = program.drill;
    const zotal::Settings& s = program.settings;

    // The problem on screen is done with: whatever was asked, it only brings the next one.
    if (d.AdvancePending == 'y') {
        d.AdvancePending = 'n';
        MoveOn();
        return;
    }

    if (s.Mode == 'S' && commands::IsChoiceCommand(id)) {
        zotal::JudgeChoice(program, commands::ChoiceOf(id));
        for (auto& button : ChoiceButton) {
            if (button) {
                button->Uncheck();
            }
        }
        MoveOn();
        return;
    }

    if (IgnoringModes(id).find(s.Mode) != std::string_view::npos) {
        return;
    }

    if (commands::IsDigitCommand(id)) {
        zotal::EnterKey(program, static_cast<int16_t>(commands::DigitOf(id)));
        PaintEntry();
        return;
    }

    switch (id) {
        case commands::Key:
            zotal::ToggleDirection(d);
            objects_.KeyLabel->SetText(zotal::Text(d.DirectionText));
            PaintAll();
            break;
        case commands::Exit:
            Leave();
            break;
        case commands::New:
            zotal::RecordAnswer(program, zotal::AnswerOutcome::Skipped);
            MoveOn();
            break;
        case commands::Check: {
            const int16_t result = zotal::CheckAnswer(program);
            if (result == zotal::BreakDue) {
                PlayBreak(*this);
                MoveOn();
            } else if (result == 1) {
                zotal::ShowRightAnswer(program);
                ShowPlaceValue(*this, false);
                PaintAll();
            } else {
                if (zotal::NextProblem(program) == zotal::SetExhausted) {
                    FinishSet();
                    return;
                }
                if (d.PictureShown == 'y') {
                    d.PictureShown = 'n';
                    InvalidateAll();
                }
                PaintAll();
            }
            break;
        }
        case commands::Table: {
            zotal::CountHelpUse(program, zotal::HelpKind::Table);
            if (IsClosing()) {
                break;  // no dialog for a window that is going
            }
            EndWait();
            TTableDialog dialog(this, *program.variant);
            dialog.Execute();
            break;
        }
        case commands::Answer:
            zotal::CountHelpUse(program, zotal::HelpKind::Answer);
            zotal::RecordAnswer(program, zotal::AnswerOutcome::AnswerShown);
            if (zotal::SetDirectionForAnswer(program)) {
                objects_.KeyLabel->SetText(zotal::Text(d.DirectionText));
            }
            ShowPlaceValue(*this, true);
            zotal::ShowRightAnswer(program);
            PaintAll();
            break;
        case commands::Picture:
            zotal::CountHelpUse(program, zotal::HelpKind::Picture);
            ShowPlaceValue(*this, false);
            d.PictureShown = 'y';
            break;
        case commands::Clear:
            zotal::EnterKey(program, zotal::KeyClear);
            PaintAll();
            break;
        case commands::Mark:
            zotal::EnterKey(program, zotal::KeyMark);
            PaintEntry();
            break;
        default:
            break;  // 111 among them: no action
    }
}

void TTutorWindow::MoveOn() {
    if (zotal::NextProblem(context_.program) == zotal::SetExhausted) {
        FinishSet();
        return;
    }
    InvalidateAll();
    PaintAll();
}

void TTutorWindow::FinishSet() {
    if (IsClosing()) {
        return;  // closed meanwhile (during a break or a wait): nothing more to say
    }
    EndWait();
    platform::MessageBox(this, QStringLiteral("All Problems Completed"), QStringLiteral("Exit"));
    Leave();
}

}  // namespace ui
