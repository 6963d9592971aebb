/*
 * Draws the checking worksheet as one page by borrowing the programs' own worksheet layout.
 * SheetProgram copies the sheet's problems into a Program as worksheet picks 1 to 12, and
 * WorksheetRows lays them out. DrawCheckingSheet scales the 640-unit stage to the device width and
 * draws the heading, the rows and a footer. SheetLevelText and SheetHeading supply the English and
 * the translated level texts.
 */
#include "checking_sheet_page.h"

#include <QCoreApplication>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

#include "child_name.h"
#include "core/program.h"
#include "paperwork/worksheet_rows.h"
#include "report_text.h"
#include "shown_date.h"

namespace report {

namespace {

// The page is laid out in the programs' logical units, as wide as their 640-unit stage.
constexpr qreal StageWidth = 640;
// Rows are shifted 60 units down, 10 below where the programs start them, to leave room for the
// heading at y 20.
constexpr qreal RowsTop = 60;  // below the heading, where the programs' rows start at 50

// A program holding the sheet's problems as worksheet picks 1 to 12, for the rows' layout.
zotal::Program SheetProgram(const zotal::CheckingSheetFile& sheet) {
    zotal::Program program(*sheet.variant);
    // The level is set so the row layout and the text size follow the sheet's level.
    program.settings.Level = sheet.level;
    // Slots 1 to 12 are filled and slot 0 is left unused. Any problems beyond twelve are ignored.
    for (std::size_t i = 0; i < sheet.problems.size() && i < 12; ++i) {
        zotal::Problem& p = program.drill.Problems[i + 1];
        p.Top = static_cast<int32_t>(sheet.problems[i].Top);
        p.Bottom = static_cast<int32_t>(sheet.problems[i].Bottom);
        p.Third = static_cast<int32_t>(sheet.problems[i].Third);
        program.drill.WorksheetPicks[i + 1] = static_cast<int16_t>(i + 1);
    }
    return program;
}

}  // namespace

std::string SheetLevelText(const zotal::CheckingSheetFile& sheet) {
    const std::string_view label = zotal::LevelLabel(*sheet.variant, sheet.level);
    const std::string number = std::to_string(sheet.level);
    // Uses the level's label when there is one, and the number otherwise. For example, label
    // "11-99" at level 3 gives "11-99 (level 3)", and no label gives "3 (level 3)".
    return (label.empty() ? number : std::string(label)) + " (level " + number + ")";
}

QString SheetHeading(const SheetPage& page) {
    // The translated counterpart of SheetLevelText, built from report_text's LevelText instead of
    // the variant's label.
    const QString level = QCoreApplication::translate("Report", "%1 (level %2)")
                              .arg(QString::fromStdString(LevelText(
                                  std::string(page.sheet.variant->ProgramName), page.sheet.level)))
                              .arg(page.sheet.level);
    return QCoreApplication::translate("Report", "Checking worksheet – %1 – %2 – %3")
        .arg(ShownName(page.child), level, LongDate(page.date));
}

PrintOutcome DrawCheckingSheet(QPagedPaintDevice& device, const SheetPage& page) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return {PrintResult::Failed, 0};
    }
    // Everything below is in stage units. For example, a device 6400 pixels wide gives a scale of
    // 10, so the 16-unit heading is 160 device pixels tall.
    const qreal scale = device.width() / StageWidth;
    painter.scale(scale, scale);
    painter.setPen(Qt::black);

    QFont heading(QStringLiteral("DejaVu Sans"));
    heading.setPixelSize(16);
    painter.setFont(heading);
    painter.drawText(QPointF(0, 20), SheetHeading(page));

    const zotal::Program program = SheetProgram(page.sheet);
    QFont rows(QStringLiteral("DejaVu Sans Mono"));
    rows.setStyleHint(QFont::TypeWriter);
    rows.setPixelSize(paperwork::WorksheetTextSize(program));
    painter.setFont(rows);
    // `bottom` tracks the top of the lowest row. The footer goes 120 units below it, clear of that
    // row's 60-unit box.
    qreal bottom = 0;
    for (const paperwork::WorksheetRow& row : paperwork::WorksheetRows(program)) {
        const qreal y = RowsTop + row.y;
        painter.drawText(QRectF(0, y, StageWidth, 60), Qt::AlignLeft | Qt::AlignTop,
                         QString::fromStdString(row.text));
        bottom = std::max(bottom, y);
    }

    QFont foot(QStringLiteral("DejaVu Sans"));
    foot.setPixelSize(10);
    painter.setFont(foot);
    painter.drawText(
        QRectF(0, bottom + 120, StageWidth, 60), Qt::AlignLeft | Qt::TextWordWrap,
        QCoreApplication::translate(
            "Report",
            "For the teacher: sheet %1. Type the answers in with Paperwork Correct in "
            "%2 set to level %3 (%4), not with Paperwork Print.")
            .arg(QString::fromStdString(page.sheet.id),
                 QString::fromUtf8(page.sheet.variant->ProgramName.data(),
                                   static_cast<qsizetype>(page.sheet.variant->ProgramName.size())))
            .arg(page.sheet.level)
            .arg(QString::fromStdString(
                LevelText(std::string(page.sheet.variant->ProgramName), page.sheet.level))));
    // painter.end finishes the page, and a failure there also counts as Failed.
    return {painter.end() ? PrintResult::Printed : PrintResult::Failed, 1};
}

}  // namespace report
