#include "tutor_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <algorithm>
#include <thread>

#include "commands.h"
#include "core/problem_set.h"
#include "core/right_answer.h"
#include "drill_app.h"
#include "platform/input_hold.h"
#include "platform/translated.h"
#include "shown_texts.h"
#include "tutor_places.h"

namespace ui {

namespace {

using platform::TPoint;
using platform::TTextPen;

// The pens only the construction hands out; each label keeps its own copy.
struct LocalPens {
    TTextPen sign;
    TTextPen name;
    TTextPen counter;
    TTextPen score;
    TTextPen key;
};

// Sets up the four program-wide drill pens for this window's digit height and makes the local
// ones.
LocalPens MakePens(AppContext& context) {
    DrawingResources& d = context.drawing;
    const zotal::Program& program = context.program;
    const int digits = program.layout.DigitHeight;
    constexpr int fixed = platform::fonts::FixedPitch;
    constexpr int bold = platform::styles::Bold;
    d.DigitPen = {.textColor = d.Yellow(),
                  .backColor = d.Blue(),
                  .font = fixed,
                  .size = digits,
                  .style = bold};
    d.MarkPen = {
        .textColor = d.Black(), .backColor = d.Green(), .font = fixed, .size = 20, .style = bold};
    d.ChoicePen = {
        .textColor = d.Black(), .backColor = d.White(), .font = fixed, .size = 17, .style = bold};
    d.CorrectPen = {.textColor = d.Magenta(),
                    .backColor = d.Yellow(),
                    .font = fixed,
                    .size = digits,
                    .style = bold};

    const platform::TColor counter(program.variant->CounterColor);
    const platform::TColor score(program.variant->ScoreColor);
    return {
        .sign = {.textColor = d.Red(),
                 .backColor = d.Blue(),
                 .font = fixed,
                 .size = digits,
                 .style = bold,
                 .opaque = false},
        .name = {.textColor = d.Black(),
                 .backColor = d.Red(),
                 .font = platform::fonts::Script,
                 .size = 30},
        .counter = {.textColor = counter, .backColor = d.Blue(), .font = fixed, .size = 20},
        .score = {.textColor = score, .backColor = d.Blue(), .font = fixed, .size = 20},
        .key = {.textColor = d.Red(), .backColor = d.Blue(), .font = fixed, .size = 20},
    };
}

// x of the carry marks over the tens, hundreds and thousands by level (the thousands as in the
// subtraction program).
// Each mark stands over its own column of the digits: the two-row levels share one digit size,
// so one set of places, and the three-row levels' smaller digits put their columns further left.
// A carry the problem cannot need (into the hundreds below level 3) can still be set with the
// mark key and is drawn over its own column too, never on top of the tens mark.
std::array<int, 4> CarryMarkX(const zotal::LevelLayout& l, int16_t level) {
    if (level == 4 || level == 6) {
        return {0, l.NumberX + 120, l.NumberX + 80, l.NumberX + 30};
    }
    if (level == 5) {
        return {0, l.NumberX + 140, l.NumberX + 90, l.NumberX + 30};
    }
    return {0, l.NumberX + 150, l.NumberX + 90, l.NumberX + 30};
}

// Room for the name between the window's edge and the counters at x 100.
constexpr int NameWidth = 86;

// The modes in which a button is made; the keys of the missing ones may still act.
enum class Made { Always, TutorialDrill, TutorialOnly, NotStandard };

struct ButtonPlace {
    int id;
    const char* caption;  // English, translated as made; null: the variant's mark caption
    int x;
    int y;
    int width;
    Made made;
};

constexpr std::array<ButtonPlace, 19> ButtonPlaces{{
    {commands::Exit, QT_TRANSLATE_NOOP("WorkWindow", "&Exit"), 570, 430, 60, Made::Always},
    {commands::Key, QT_TRANSLATE_NOOP("WorkWindow", "&Key"), 570, 400, 60, Made::Always},
    {commands::New, QT_TRANSLATE_NOOP("WorkWindow", "&New"), 570, 370, 60, Made::TutorialDrill},
    {commands::Answer, QT_TRANSLATE_NOOP("WorkWindow", "&Answer"), 570, 340, 60,
     Made::TutorialOnly},
    {commands::Table, QT_TRANSLATE_NOOP("WorkWindow", "&Table"), 570, 310, 60, Made::TutorialDrill},
    {commands::Picture, QT_TRANSLATE_NOOP("WorkWindow", "&Picture"), 570, 280, 60,
     Made::TutorialDrill},
    {commands::Check, QT_TRANSLATE_NOOP("WorkWindow", "Check"), 0, 370, 60, Made::NotStandard},
    {commands::DigitCommand(1), "1", 0, 400, 40, Made::Always},
    {commands::DigitCommand(2), "2", 40, 400, 40, Made::Always},
    {commands::DigitCommand(3), "3", 80, 400, 40, Made::Always},
    {commands::DigitCommand(4), "4", 120, 400, 40, Made::Always},
    {commands::DigitCommand(5), "5", 160, 400, 40, Made::Always},
    {commands::DigitCommand(6), "6", 0, 430, 40, Made::Always},
    {commands::DigitCommand(7), "7", 40, 430, 40, Made::Always},
    {commands::DigitCommand(8), "8", 80, 430, 40, Made::Always},
    {commands::DigitCommand(9), "9", 120, 430, 40, Made::Always},
    {commands::DigitCommand(0), "0", 160, 430, 40, Made::Always},
    {commands::Mark, nullptr, 200, 400, 60, Made::Always},
    {commands::Clear, QT_TRANSLATE_NOOP("WorkWindow", "C&L"), 200, 430, 60, Made::Always},
}};

bool MadeIn(Made made, char mode) {
    switch (made) {
        case Made::Always:
            return true;
        case Made::TutorialDrill:
            return mode == 'T' || mode == 'D';
        case Made::TutorialOnly:
            return mode == 'T';
        case Made::NotStandard:
            return mode != 'S';
    }
    return false;
}

platform::TLabel* MakeLabel(TTutorWindow& w, int x, int y, std::string_view text,
                            const TTextPen& pen) {
    auto* label = w.Make<platform::TLabel>(x, y, text);
    label->SetTextPen(pen);
    return label;
}

platform::TLine* MakeStroke(TTutorWindow& w, int x1, int y1, int x2, int y2,
                            const platform::TColor& red) {
    auto* line = w.Make<platform::TLine>(x1, y1, x2, y2);
    line->SetPen(platform::TPen(red, 5));
    return line;
}

platform::TBitmap* MakeBitmap(TTutorWindow& w, int number, TPoint first, TPoint second) {
    auto* bitmap = w.Make<platform::TBitmap>(first, second);
    bitmap->Load(number);
    return bitmap;
}

void MakeBitmaps(TTutorWindow& w, TutorObjects& o, const zotal::Variant& variant,
                 const DrawingResources& drawing) {
    const TPoint start(150, 50);
    const TPoint size(72, 72);
    if (variant.Subtracts()) {
        o.BananaBitmap = MakeBitmap(w, 504, start, size);
        o.PeelBitmap = MakeBitmap(w, 505, start, size);
        o.RedBananaBitmap = MakeBitmap(w, 506, start, size);
    } else {
        o.AppleBitmap = MakeBitmap(w, 502, TPoint(400, 50), size);
    }
    o.KoalaBitmap = MakeBitmap(w, 501, start, size);
    o.BlueKoalaBitmap = MakeBitmap(w, 503, start, size);
    for (std::size_t k = 1; k <= 3; ++k) {
        const TPoint corner = drawing.GradeCorners[k - 1];
        o.GradeBitmap[k] = MakeBitmap(w, 500, corner, TPoint(corner.x + 50, corner.y + 50));
    }
}

// The objects drawn only on demand: marks, and the borrow drawing of the subtraction program.
void MakeOnDemand(TTutorWindow& w, TutorObjects& o, const zotal::Program& program,
                  const DrawingResources& drawing, const LocalPens& pens) {
    const zotal::LevelLayout& l = w.Places();
    // The marks stand over their columns, in the top row's box rather than over the Wrong count
    // ten units higher; there the next problem's top row also paints over them.
    const int markY = std::max(l.TopY - 10, CountersBottom);
    if (program.variant->BorrowDrawing) {
        const std::array<int, 4> markX{0, 150, 90, 30};
        const std::array<int, 4> oneX{0, 180, 120, 60};
        const std::array<int, 4> strikeFromX{0, 140, 75, 20};
        const std::array<int, 4> strikeToX{0, 175, 100, 75};
        for (std::size_t k = 1; k <= 3; ++k) {
            o.MarkLabel[k] = MakeLabel(w, l.NumberX + markX[k], markY, " ", drawing.MarkPen);
            o.OneLabel[k] = MakeLabel(w, l.NumberX + oneX[k], l.TopY + 20, "1", pens.key);
            o.StrikeLine[k] = MakeStroke(w, l.NumberX + strikeFromX[k], l.TopY + 20,
                                         l.NumberX + strikeToX[k], l.TopY + 70, drawing.Red());
        }
        o.PictureLine = MakeStroke(w, l.NumberX + 320, l.TopY + 30, l.NumberX + 350, l.TopY + 100,
                                   drawing.Red());
        // Over the chart's tens digit, clear of the "0" of the chart's "10 's" heading beside.
        o.PictureMarkLabel = MakeLabel(w, l.NumberX + 309, l.TopY - 10, " ", drawing.MarkPen);
        // The counters fill the rows above the problem: the caption stands under the chart's
        // heading, above its digits, beside the problem's top number.
        o.BorrowedLabel = MakeLabel(w, l.NumberX + 240, l.TopY + 7, " ", drawing.MarkPen);
        o.BorrowedLabel->SetText(QCoreApplication::translate("WorkWindow", "Borrowed <B->"));
    } else {
        const std::array<int, 4> markX = CarryMarkX(l, zotal::TableLevel(program));
        for (std::size_t k = 1; k <= 3; ++k) {
            o.MarkLabel[k] = MakeLabel(w, markX[k], markY, " ", drawing.MarkPen);
        }
    }
    if (program.variant->Subtracts()) {
        // The eraser of the picture break, which paints over its last koala.
        o.EraseRect = w.Make<platform::TRectangle>(TPoint(10, 10), TPoint(10, 10));
        platform::TPen none;
        none.null = true;
        o.EraseRect->SetPen(none);
        o.EraseRect->SetBrush(platform::TBrush(drawing.Blue()));
    }
}

// The display list, in the order it is drawn.
void MakeListed(TTutorWindow& w, TutorObjects& o, const zotal::Program& program,
                const DrawingResources& drawing, const LocalPens& pens) {
    const zotal::LevelLayout& l = w.Places();
    const zotal::DrillState& d = program.drill;
    const bool standard = program.settings.Mode == 'S';

    o.KeyLabel = MakeLabel(w, 545, 405, zotal::Text(d.DirectionText), pens.key);
    w.AddGraphic(o.KeyLabel);
    for (std::size_t k = 1; k <= 5; ++k) {
        o.ChoiceLabel[k] = MakeLabel(w, 450, 80 + 20 * static_cast<int>(k - 1),
                                     k == 1 ? "      " : "     ", drawing.ChoicePen);
        if (standard) {
            w.AddGraphic(o.ChoiceLabel[k]);
        }
    }

    o.TopLabel = MakeLabel(w, l.NumberX, l.TopY, zotal::Text(d.TopText), drawing.DigitPen);
    w.AddGraphic(o.TopLabel);
    o.BottomLabel = MakeLabel(w, l.NumberX, l.BottomY, zotal::Text(d.BottomText), drawing.DigitPen);
    w.AddGraphic(o.BottomLabel);
    if (!program.variant->Subtracts()) {
        o.ThirdLabel =
            MakeLabel(w, l.NumberX, l.ThirdY, zotal::Text(d.ThirdText), drawing.DigitPen);
        if (program.variant->ThreeRows[static_cast<std::size_t>(zotal::TableLevel(program))]) {
            w.AddGraphic(o.ThirdLabel);
        }
    }
    o.AnswerLabel = MakeLabel(w, l.NumberX, l.AnswerY, zotal::Text(d.Entry), drawing.DigitPen);
    w.AddGraphic(o.AnswerLabel);
    o.NameLabel = MakeLabel(w, 10, 10, zotal::Text(program.settings.Name), pens.name);
    // A long name is written narrower rather than under the counters beside it.
    o.NameLabel->SetMaxWidth(NameWidth);
    w.AddGraphic(o.NameLabel);
    o.SignLabel = MakeLabel(w, l.SignX, l.SignY, program.variant->SignText, pens.sign);
    w.AddGraphic(o.SignLabel);

    o.AnswerBar =
        w.Make<platform::TRectangle>(TPoint(l.BarX, l.BarY), TPoint(l.BarX + 250, l.BarY + 10));
    o.AnswerBar->SetBrush(platform::TBrush(drawing.Red()));
    o.AnswerBar->SetPen(platform::TPen(drawing.Black(), 1));
    w.AddGraphic(o.AnswerBar);

    o.RightLabel = MakeLabel(w, 100, 10, zotal::Text(d.RightText), pens.counter);
    w.AddGraphic(o.RightLabel);
    o.WrongLabel = MakeLabel(w, 100, 30, zotal::Text(d.WrongText), pens.counter);
    w.AddGraphic(o.WrongLabel);
    o.TimeLabel = MakeLabel(w, 240, 10, zotal::Text(d.TimeText), pens.counter);
    w.AddGraphic(o.TimeLabel);
    o.ScoreLabel = MakeLabel(w, 450, 10, zotal::Text(d.ScoreText), pens.score);
    w.AddGraphic(o.ScoreLabel);
}

TDrillApp* DrillApp() {
    return qobject_cast<TDrillApp*>(platform::TApplication::Instance());
}

void PutKeyTable(const std::string& name) {
    if (TDrillApp* app = DrillApp()) {
        app->UseKeyTable(name);
    }
}

TTutorWindow* OpenWindowOf(platform::TGWindow& titleWindow) {
    for (auto* window : titleWindow.findChildren<TTutorWindow*>(Qt::FindDirectChildrenOnly)) {
        if (!window->IsClosing()) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace

TTutorWindow::TTutorWindow(AppContext& context, platform::TGWindow* parent)
    : TGWindow(parent, zotal::Text(context.program.settings.Caption)), context_(context) {
    zotal::Program& program = context.program;
    zotal::SeedFromClock(program);

    SetMaximized(true);
    RequestPlace(QPoint(10, 10), QSize());
    SetBackground(platform::TBrush(context.drawing.SecondBlue()));

    const LocalPens pens = MakePens(context);
    places_ = ScreenLayout(program.layout, context.drawing.DigitPen, program.variant->SignText);
    MakeBitmaps(*this, objects_, *program.variant, context.drawing);
    MakeOnDemand(*this, objects_, program, context.drawing, pens);
    MakeListed(*this, objects_, program, context.drawing, pens);
    MakeControls();

    // An exhausted set still opens the window; the next command that moves on finishes it.
    // The problem on screen is new, so nothing of a finished one may linger: no answer shown
    // from before, no first key used up to move on.
    zotal::NextProblem(program);
    zotal::ClearFinishedProblem(program.drill);
    zotal::StartSession(program);

    program.WaitHook = WaitHook{this};
    // The news item first, so a screen reader finds it before what it speaks of.
    Accessible().Set(QStringLiteral("status"), QAccessible::StatusBar, QString());
}

TTutorWindow::~TTutorWindow() {
    EndWait();
    zotal::EndSession(context_.program);
    // A window opened after this one closed may have put its own hook in place already.
    const auto* hook = context_.program.WaitHook.target<WaitHook>();
    if (hook != nullptr && hook->window == this) {
        context_.program.WaitHook = nullptr;
    }
}

void TTutorWindow::MakeControls() {
    const zotal::Variant& variant = *context_.program.variant;
    const char mode = context_.program.settings.Mode;
    for (const ButtonPlace& b : ButtonPlaces) {
        if (!MadeIn(b.made, mode)) {
            continue;
        }
        const QString caption = b.caption != nullptr
                                    ? QCoreApplication::translate("WorkWindow", b.caption)
                                    : platform::Translated("WorkWindow", variant.MarkButtonCaption);
        buttons_.push_back(
            std::make_unique<platform::TButton>(*this, b.id, caption, b.x, b.y, b.width, 30, true));
        if (b.id == commands::Mark) {
            // Read out, "B-" says nothing of what the button does.
            buttons_.back()->Widget()->setAccessibleName(
                variant.BorrowDrawing ? QCoreApplication::translate("WorkWindow", "Borrow mark")
                                      : QCoreApplication::translate("WorkWindow", "Carry mark"));
        }
    }
    if (mode != 'S') {
        return;
    }
    constexpr std::array<const char*, 6> letters{"", "a. ", "b. ", "c. ", "d. ", "e. "};
    // The choices stand in the middle of their 50-wide frame, clear of both its sides.
    constexpr int ChoiceX = 405;
    ChoiceGroup = std::make_unique<platform::TGroupBox>(*this, commands::ChoiceGroup, QString(),
                                                        400, 50, 50, 150);
    // A plain frame: the desktop style's shaded one is stretched from a picture on every repaint
    // and costs more than the rest of the window together.
    ChoiceGroup->SetPlainFrame(context_.drawing.Black());
    for (std::size_t k = 1; k <= 5; ++k) {
        const int offset = static_cast<int>(k - 1);
        ChoiceButton[k] = std::make_unique<platform::TRadioButton>(
            *this, commands::FirstChoice + offset, QLatin1String(letters[k]), ChoiceX,
            80 + 20 * offset, 40, 17, ChoiceGroup.get());
        // Black letters on the window's blue are hard to read: the choices stand on white,
        // as the choice texts beside them do.
        ChoiceButton[k]->SetBackground(context_.drawing.White());
    }
}

void TTutorWindow::SetupWindow() {
    PaintAll();
}

void TTutorWindow::closeEvent(QCloseEvent* event) {
    // However the window goes, the title window must hear its own keys again. A step under way
    // (the window manager may close the window during a wait or the break) ends at its next
    // look at the window.
    TGWindow::closeEvent(event);
    if (event->isAccepted()) {
        PutKeyTable("MAINWIND");
    }
}

void TTutorWindow::HandleCommand(int id) {
    if (id >= 256) {
        return;
    }
    OnCommand(id);
    EndWait();
}

void TTutorWindow::Leave() {
    PutKeyTable("MAINWIND");
    CloseWindow();
}

bool TTutorWindow::KeepAlive() {
    if (IsClosing()) {
        return false;
    }
    if (!waitHold_) {
        waitHold_ = std::make_unique<platform::InputHold>(this);
    }
    Flush();
    waitHold_->Pump();
    if (IsClosing()) {
        return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    return true;
}

void TTutorWindow::EndWait() {
    waitHold_.reset();
}

bool RaiseTutorWindow(platform::TGWindow& titleWindow) {
    TTutorWindow* window = OpenWindowOf(titleWindow);
    if (window == nullptr) {
        return false;
    }
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
    return true;
}

TTutorWindow* OpenTutorWindow(AppContext& context, platform::TGWindow& titleWindow) {
    PutKeyTable("TUTWIND");
    auto* window = new TTutorWindow(context, &titleWindow);  // owned by the title window
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Create();
    return window;
}

}  // namespace ui
