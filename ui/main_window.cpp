/*
 * Builds the title window and routes its menu. The constructor sets the caption, menu and size,
 * lays out the publisher lines with one bold sans pen resized for each line, and places the koala
 * and penguin bitmaps. It also gives each non-empty line and both pictures a name and place for
 * the accessibility layer. HandleCommand holds back every command that touches the drill while a
 * work window is open and sends the rest to one Cm handler each.
 */
#include "main_window.h"

#include <QCoreApplication>

#include "commands.h"
#include "core/stored_mode.h"
#include "core/worksheet_correction.h"
#include "level_dialog.h"
#include "paperwork/print_worksheet.h"
#include "platform/help_engine.h"
#include "tutor_window.h"

namespace ui {

namespace {

using platform::TPoint;

// Where each publisher line stands and the height of its letters.
struct PublisherPlace {
    int x;
    int y;
    int height;
};
// Publisher line k uses entry k − 1: the first stands at (160, 240) in size 20, the last at (100,
// 400) in size 10.
constexpr std::array<PublisherPlace, 5> PublisherPlaces{
    {{160, 240, 20}, {170, 270, 15}, {170, 300, 15}, {170, 330, 15}, {100, 400, 10}}};

// Turns a graphic's two corners into a rectangle with positive width and height, whichever corner
// is which, for the accessibility entries.
QRectF PlaceOf(const platform::TGraphic& graphic) {
    const TPoint first = graphic.FirstCorner();
    const TPoint second = graphic.SecondCorner();
    return QRectF(QPointF(first.x, first.y), QPointF(second.x, second.y)).normalized();
}

}  // namespace

TMainWindow::TMainWindow(AppContext& context)
    : TGWindow(nullptr, context.program.TitleText), context_(context) {
    AssignMenu("COMMANDS");
    SetMaximized(true);
    RequestPlace(QPoint(0, 0), QSize(640, 400));

    platform::TTextPen titlePen;
    titlePen.SetTextColor(context.drawing.Black());
    titlePen.SetBackColor(context.drawing.White());
    titlePen.SetOpaque(false);
    titlePen.SetFont(platform::fonts::Sans);
    titlePen.SetStyle(platform::styles::Bold);

    // Each label keeps its own copy of the pen as it is when the label gets it.
    for (std::size_t k = 1; k <= 5; ++k) {
        const PublisherPlace& place = PublisherPlaces[k - 1];
        // Lines are taken from index 1 to 5 and cut to their first 99 characters.
        const std::string text = context.program.PublisherLines[k].substr(0, 99);
        auto* label = Make<platform::TLabel>(place.x, place.y, text);
        // The size is set before the label takes its copy, so each line gets its own height.
        titlePen.SetSize(place.height);
        label->SetTextPen(titlePen);
        AddGraphic(label);
        // Empty lines are still drawn but get no accessible entry.
        if (!label->Text().isEmpty()) {
            Accessible().Set(QStringLiteral("line%1").arg(k), QAccessible::StaticText,
                             label->Text(), PlaceOf(*label));
        }
    }

    auto* koala = Make<platform::TBitmap>(TPoint(150, 50), TPoint(300, 200));
    koala->Load(501);
    AddGraphic(koala);
    auto* penguin = Make<platform::TBitmap>(TPoint(400, 50), TPoint(550, 200));
    penguin->Load(500);
    AddGraphic(penguin);
    Accessible().Set(QStringLiteral("koala"), QAccessible::Graphic,
                     QCoreApplication::translate("TitleWindow", "A koala"), PlaceOf(*koala));
    Accessible().Set(QStringLiteral("penguin"), QAccessible::Graphic,
                     QCoreApplication::translate("TitleWindow", "A penguin"), PlaceOf(*penguin));
}

void TMainWindow::HandleCommand(int id) {
    // One work window at a time, and nothing may change the set or the mode under it: while
    // it is open, the title window's menu only brings it back to the front (Help and Quit
    // still work).
    const bool touchesTheDrill = id == commands::Tutorial || id == commands::PaperworkPrint ||
                                 id == commands::PaperworkCorrect || id == commands::Options;
    // RaiseTutorWindow is tried only for these four commands; when it reports true, the command is
    // dropped.
    if (touchesTheDrill && RaiseTutorWindow(*this)) {
        return;
    }
    switch (id) {
        case commands::Tutorial:
            CmTutorial();
            break;
        case commands::PaperworkPrint:
            CmPaperworkPrint();
            break;
        case commands::PaperworkCorrect:
            CmPaperworkCorrect();
            break;
        case commands::Help:
            CmHelp();
            break;
        case commands::Options:
            CmOptions();
            break;
        case commands::Quit:
            CmQuit();
            break;
        default:
            break;
    }
}

void TMainWindow::CmTutorial() {
    // The stored mode is put back before the work window, or the options dialog in CmOptions,
    // reads it.
    zotal::RestoreStoredMode(context_.program);
    OpenTutorWindow(context_, *this);
}

void TMainWindow::CmPaperworkPrint() {
    paperwork::PrintWorksheet(*this, context_.program, context_.drawing.WorksheetPen);
}

void TMainWindow::CmPaperworkCorrect() {
    zotal::StartWorksheetCorrection(context_.program);
    OpenTutorWindow(context_, *this);
}

void TMainWindow::CmHelp() {
    const std::string_view file = context_.program.variant->HelpFile;
    // The help file name is converted with its explicit length, since a string_view need not end
    // in a NUL.
    platform::HelpEngine::Instance().ShowIndex(
        this, QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size())));
}

void TMainWindow::CmOptions() {
    zotal::RestoreStoredMode(context_.program);
    TLevelDialog dialog(this, context_);
    // The dialog is a local object, so Execute must return before it is destroyed at the end of
    // this call.
    dialog.Execute();
}

void TMainWindow::CmQuit() {
    platform::HelpEngine::Instance().Quit(this);
    CloseWindow();
}

}  // namespace ui
