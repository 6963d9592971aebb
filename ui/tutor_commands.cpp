// The work window's command handler: what each key, button and radio button does, and in
// which modes it does nothing.

#include <string_view>

#include "commands.h"
#include "core/answer_entry.h"
#include "core/problem_set.h"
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

bool IsChoice(int id) {
    return id >= commands::FirstChoice && id < commands::FirstChoice + 5;
}

bool IsDigit(int id) {
    return id >= commands::DigitOne && id <= commands::DigitZero;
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

    if (s.Mode == 'S' && IsChoice(id)) {
        // Counted, but the problem stays pending: a Standard Test ends only by Exit.
        if (id - 170 == d.CorrectChoice) {
            ++d.RightCount;
        } else {
            ++d.WrongCount;
        }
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

    if (IsDigit(id)) {
        const int digit = id == commands::DigitZero ? 0 : id - 114;
        zotal::EnterKey(program, static_cast<int16_t>(digit));
        PaintEntry();
        return;
    }

    switch (id) {
        case commands::Key:
            d.Direction = d.Direction == 'l' ? 'r' : 'l';
            zotal::SetText(d.DirectionText, d.Direction == 'r' ? "R" : "L");
            objects_.KeyLabel->SetText(zotal::Text(d.DirectionText));
            PaintAll();
            break;
        case commands::Exit:
            Leave();
            break;
        case commands::New:
            MoveOn();
            break;
        case commands::Check: {
            const int16_t result = zotal::CheckAnswer(program);
            if (result == zotal::BreakDue) {
                PlayBreak(*this);
                MoveOn();
            } else if (result == 1) {
                d.AdvancePending = 'y';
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
            // The switches are consulted crosswise: Table by DeductAnswer.
            if (zotal::IsOn(s.DeductAnswer)) {
                ++d.DeductionCount;
            }
            if (IsClosing()) {
                break;  // no dialog for a window that is going
            }
            EndWait();
            TTableDialog dialog(this, *program.variant);
            dialog.Execute();
            break;
        }
        case commands::Answer:
            if (zotal::IsOn(s.DeductPicture)) {
                ++d.DeductionCount;
            }
            if (s.Level > 0) {
                d.Direction = 'l';
                zotal::SetText(d.DirectionText, "L");
                objects_.KeyLabel->SetText(zotal::Text(d.DirectionText));
            }
            ShowPlaceValue(*this, true);
            d.AdvancePending = 'y';
            zotal::FormatText(d.CorrectText, "%4d",
                              static_cast<int>(zotal::CurrentProblem(program).Result));
            PaintAll();
            break;
        case commands::Picture:
            if (zotal::IsOn(s.DeductLookup)) {
                ++d.DeductionCount;
            }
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
