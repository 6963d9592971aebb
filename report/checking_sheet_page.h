#pragma once

// The checking worksheet on paper: the programs' worksheet layout (paperwork/worksheet_rows.h),
// three blocks of four problems in a fixed-pitch face, under a heading that names the child, the
// date and the level, with a line at the foot saying how the answers are typed in.

#include <QDate>
#include <QString>
#include <string>

#include "core/checking_sheet_file.h"
#include "report_document.h"

class QPagedPaintDevice;

namespace report {

struct SheetPage {
    std::string child;
    QDate date;
    zotal::CheckingSheetFile sheet;
};

// "11-99 (level 3)": the level as the program's options dialog names it, and its number, in English
// for the command's lines.
std::string SheetLevelText(const zotal::CheckingSheetFile& sheet);

// The heading line: "Checking worksheet - Ann - 11-99 (level 3) - 12 March 2024".
QString SheetHeading(const SheetPage& page);

// Draws the one page. Failed when the device cannot be painted on.
PrintOutcome DrawCheckingSheet(QPagedPaintDevice& device, const SheetPage& page);

}  // namespace report
