// What the work window tells a screen reader. Its problem, answer and counters are drawn, so
// the window describes them as items of its canvas, in words, and names its status item after
// each piece of news: a check's result as it happens, then the next problem.

#include <QString>

#include "commands.h"
#include "core/program.h"
#include "core/work_command.h"
#include "spoken_texts.h"
#include "tutor_window.h"

namespace ui {

namespace {

QRectF PlaceOf(const platform::TGraphic& graphic) {
    const platform::TPoint first = graphic.FirstCorner();
    const platform::TPoint second = graphic.SecondCorner();
    return QRectF(QPointF(first.x, first.y), QPointF(second.x, second.y)).normalized();
}

QString Number(int32_t value) {
    return QString::number(value);
}

}  // namespace

void TTutorWindow::TellReaders() {
    const zotal::Program& program = context_.program;
    const TutorObjects& o = objects_;
    const zotal::LevelLayout& l = places_;
    platform::AccessibleItems& items = Accessible();
    const QRectF problem(QPointF(l.SignX, l.TopY), QPointF(l.BarX + 250, l.BarY));
    items.Set(QStringLiteral("problem"), QAccessible::StaticText, ProblemInWords(program), problem);
    items.Set(QStringLiteral("answer"), QAccessible::StaticText, EntryInWords(program),
              PlaceOf(*o.AnswerLabel));
    items.Set(QStringLiteral("marks"), QAccessible::StaticText, MarksInWords(program),
              QRectF(l.NumberX, l.TopY - 10, 250, 30));
    items.Set(QStringLiteral("direction"), QAccessible::StaticText, DirectionInWords(program),
              PlaceOf(*o.KeyLabel));
    items.Set(QStringLiteral("right"), QAccessible::StaticText, RightInWords(program),
              PlaceOf(*o.RightLabel));
    items.Set(QStringLiteral("wrong"), QAccessible::StaticText, WrongInWords(program),
              PlaceOf(*o.WrongLabel));
    items.Set(QStringLiteral("time"), QAccessible::StaticText, TimeInWords(program),
              PlaceOf(*o.TimeLabel));
    items.Set(QStringLiteral("score"), QAccessible::StaticText, ScoreInWords(program),
              PlaceOf(*o.ScoreLabel));
}

TTutorWindow::BeforeCommand TTutorWindow::Before() const {
    const zotal::Program& program = context_.program;
    const zotal::DrillState& d = program.drill;
    return {d.RightCount, d.WrongCount, d.Problems[static_cast<std::size_t>(d.Current)].Result,
            d.AdvancePending == 'y'};
}

void TTutorWindow::AnnounceCheck(const BeforeCommand& before, const zotal::CommandResult& result) {
    const zotal::DrillState& d = context_.program.drill;
    QString news;
    if (d.RightCount > before.right) {
        news = SaidRight();
    } else if (d.WrongCount > before.wrong) {
        news = SaidWrong(Number(before.answer));
    } else if (result.help == zotal::HelpView::WorkedAnswer) {
        news = SaidAnswerShown(Number(before.answer));
    }
    if (!news.isEmpty()) {
        Accessible().Announce(QStringLiteral("status"), news);
    }
}

void TTutorWindow::AnnounceProblem(const BeforeCommand& before, int id) {
    if (IsClosing()) {
        return;
    }
    // As the engine moves on: after a shown answer, a right answer, a choice or New.
    const zotal::Program& program = context_.program;
    const char mode = program.settings.Mode;
    const bool movedOn =
        before.pending || program.drill.RightCount > before.right ||
        ((commands::IsChoiceCommand(id) || id == commands::New) && zotal::CommandActs(mode, id));
    if (movedOn) {
        Accessible().Announce(QStringLiteral("status"), SaidNextProblem(program));
    }
}

}  // namespace ui
