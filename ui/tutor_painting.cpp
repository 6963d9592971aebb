// The work window's painting: texts are copied from the drill state into the labels, which are
// then drawn through the window's port on top of what is shown. Nothing here erases; objects
// no longer due (a mark taken back, a grade that dropped) stay until InvalidateAll.

#include "core/scoring.h"
#include "shown_texts.h"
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
    o.RightLabel->SetText(ShownCounter(zotal::Text(d.RightText), zotal::RightWord));
    o.WrongLabel->SetText(ShownCounter(zotal::Text(d.WrongText), zotal::WrongWord));
    o.TimeLabel->SetText(ShownCounter(zotal::Text(d.TimeText), zotal::TimeWord));
    o.ScoreLabel->SetText(ShownCounter(zotal::Text(d.ScoreText), zotal::ScoreWord));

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
    TellReaders();
}

void TTutorWindow::PaintEntry() {
    zotal::Program& program = context_.program;
    const zotal::DrillState& d = program.drill;
    TutorObjects& o = objects_;
    zotal::UpdateScore(program);

    o.AnswerLabel->SetText(zotal::Text(d.Entry));
    o.TimeLabel->SetText(ShownCounter(zotal::Text(d.TimeText), zotal::TimeWord));
    o.ScoreLabel->SetText(ShownCounter(zotal::Text(d.ScoreText), zotal::ScoreWord));

    port_.Open(*this);
    DrawChoices();
    port_.Draw(*o.AnswerLabel);
    port_.Draw(*o.TimeLabel);
    port_.Draw(*o.ScoreLabel);
    port_.Draw(*o.AnswerBar);  // the large digits overlap it
    DrawMarks(false);
    port_.Close();
    TellReaders();
}

void TTutorWindow::DrawChoices() {
    const zotal::Program& program = context_.program;
    if (program.settings.Mode != 'S') {
        return;
    }
    static const std::array<const char*, 6> letters{"", "a", "b", "c", "d", "e"};
    for (std::size_t k = 1; k <= 5; ++k) {
        const std::string_view choice = zotal::Text(program.drill.ChoiceText[k]);
        objects_.ChoiceLabel[k]->SetText(choice);
        port_.Draw(*objects_.ChoiceLabel[k]);
        // The choice is drawn beside its button: a screen reader hears it as the button's name.
        if (ChoiceButton[k] && ChoiceButton[k]->Widget() != nullptr) {
            ChoiceButton[k]->Widget()->setAccessibleName(QStringLiteral("%1. %2").arg(
                QLatin1String(letters[k]),
                QString::fromLatin1(choice.data(), static_cast<qsizetype>(choice.size()))
                    .trimmed()));
        }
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
