// The work window's command handler: the engine applies the command, the window shows what the
// engine answers (a help, the break, the end of the set, its closing, a repaint).

#include <QCoreApplication>

#include "core/work_command.h"
#include "picture_break.h"
#include "place_value.h"
#include "platform/message_box.h"
#include "table_dialog.h"
#include "tutor_window.h"

namespace ui {

void TTutorWindow::OnCommand(int id) {
    const BeforeCommand before = Before();
    const zotal::CommandResult result = zotal::RunCommand(context_.program, id);
    // Said before a help or the break plays, which can take a while.
    AnnounceCheck(before, result);
    Show(result);
    AnnounceProblem(before, id);
}

void TTutorWindow::Show(const zotal::CommandResult& result) {
    if (result.directionShown) {
        objects_.KeyLabel->SetText(zotal::Text(context_.program.drill.DirectionText));
    }
    if (result.uncheckChoices) {
        for (auto& button : ChoiceButton) {
            if (button) {
                button->Uncheck();
            }
        }
    }
    switch (result.help) {
        case zotal::HelpView::None:
            break;
        case zotal::HelpView::Picture:
            ShowPlaceValue(*this, false);
            break;
        case zotal::HelpView::WorkedAnswer:
            ShowPlaceValue(*this, true);
            break;
        case zotal::HelpView::Table:
            ShowTable();
            break;
    }
    if (result.playBreak) {
        PlayBreak(*this);
        Show(zotal::MoveOn(context_.program));
        return;
    }
    if (result.leave) {
        Leave();
        return;
    }
    switch (result.repaint) {
        case zotal::Repaint::None:
            break;
        case zotal::Repaint::Entry:
            PaintEntry();
            break;
        case zotal::Repaint::All:
            PaintAll();
            break;
        case zotal::Repaint::EraseAndAll:
            InvalidateAll();
            PaintAll();
            break;
    }
    if (result.finishSet) {
        FinishSet();
    }
}

void TTutorWindow::ShowTable() {
    if (IsClosing()) {
        return;  // no dialog for a window that is going
    }
    EndWait();
    TTableDialog dialog(this, *context_.program.variant);
    dialog.Execute();
}

void TTutorWindow::FinishSet() {
    if (IsClosing()) {
        return;  // closed meanwhile (during a break or a wait): nothing more to say
    }
    EndWait();
    platform::MessageBox(this, QCoreApplication::translate("WorkWindow", "All Problems Completed"),
                         QCoreApplication::translate("WorkWindow", "Exit"));
    Leave();
}

}  // namespace ui
