// The work window's painting: texts are copied from the drill state into the labels, which are
// then drawn through the window's port on top of what is shown. Nothing here erases; objects
// no longer due (a mark taken back, a grade that dropped) stay until InvalidateAll.

#include "core/scoring.h"
#include "tutor_window.h"

namespace ui {

void TTutorWindow::PaintAll() {
    zotal::Program& program = context_.program;
    const zotal::DrillState& d = program.drill;
    TutorObjects& o = objects_;
    zotal::UpdateScore(program);

    // After a wrong answer or the Answer help the right answer stands in the answer row.
    const bool pending = d.AdvancePending == 'y';
    if (pending) {
        o.AnswerLabel->SetText(zotal::Text(d.CorrectText));
        o.AnswerLabel->SetTextPen(context_.drawing.CorrectPen);
    } else {
        o.AnswerLabel->SetText(zotal::Text(d.Entry));
    }
    o.TopLabel->SetText(zotal::Text(d.TopText));
    o.BottomLabel->SetText(zotal::Text(d.BottomText));
    if (o.ThirdLabel != nullptr) {
        o.ThirdLabel->SetText(zotal::Text(d.ThirdText));
    }
    o.RightLabel->SetText(zotal::Text(d.RightText));
    o.WrongLabel->SetText(zotal::Text(d.WrongText));
    o.TimeLabel->SetText(zotal::Text(d.TimeText));
    o.ScoreLabel->SetText(zotal::Text(d.ScoreText));

    port_.Open(*this);
    Picture().Draw(port_);
    DrawChoices();
    for (std::size_t k = 1; k <= 3; ++k) {
        if (d.Grade > static_cast<int>(k) - 1) {
            port_.Draw(*o.GradeBitmap[k]);
        }
    }
    DrawMarks(true);
    port_.Close();

    if (pending) {
        o.AnswerLabel->SetTextPen(context_.drawing.DigitPen);  // the text stays till next paint
    }
}

void TTutorWindow::PaintEntry() {
    zotal::Program& program = context_.program;
    const zotal::DrillState& d = program.drill;
    TutorObjects& o = objects_;
    zotal::UpdateScore(program);

    o.AnswerLabel->SetText(zotal::Text(d.Entry));
    o.TimeLabel->SetText(zotal::Text(d.TimeText));
    o.ScoreLabel->SetText(zotal::Text(d.ScoreText));

    port_.Open(*this);
    DrawChoices();
    port_.Draw(*o.AnswerLabel);
    port_.Draw(*o.TimeLabel);
    port_.Draw(*o.ScoreLabel);
    port_.Draw(*o.AnswerBar);  // the large digits overlap it
    DrawMarks(false);
    port_.Close();
}

void TTutorWindow::DrawChoices() {
    const zotal::Program& program = context_.program;
    if (program.settings.Mode != 'S') {
        return;
    }
    for (std::size_t k = 1; k <= 5; ++k) {
        objects_.ChoiceLabel[k]->SetText(zotal::Text(program.drill.ChoiceText[k]));
        port_.Draw(*objects_.ChoiceLabel[k]);
    }
}

void TTutorWindow::DrawMarks(bool strikeFirst) {
    const zotal::Program& program = context_.program;
    const zotal::DrillState& d = program.drill;
    const bool borrows = program.variant->BorrowDrawing;
    TutorObjects& o = objects_;
    for (std::size_t k = 1; k <= 3; ++k) {
        // A borrow is shown by its text, a carry by its digit (a carry of 0 is no carry).
        const bool shown = borrows ? zotal::Text(d.MarkText[k]) != " " : d.MarkDigit[k] > 0;
        if (!shown) {
            continue;
        }
        if (borrows) {
            if (strikeFirst) {
                port_.Draw(*o.StrikeLine[k]);
                port_.Draw(*o.OneLabel[k]);
            } else {
                port_.Draw(*o.OneLabel[k]);
                port_.Draw(*o.StrikeLine[k]);
            }
        }
        o.MarkLabel[k]->SetText(zotal::Text(d.MarkText[k]));
        port_.Draw(*o.MarkLabel[k]);
    }
}

}  // namespace ui
