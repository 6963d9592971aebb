#pragma once

// Paperwork Print: twelve problems of the current level chosen, one page printed (the caption
// as heading, and the worksheet's rows), and the problems stored in the problem file once the
// page has gone. A page that no printer took was saved as a PDF, and a message box says where.

#include <QString>

namespace zotal {
struct Program;
}

namespace platform {
class TGWindow;
struct TTextPen;
}  // namespace platform

namespace paperwork {

// Where the page goes when no printer takes it: one file per program in its working folder,
// e.g. "zosubh-worksheet.pdf", replaced by the next worksheet.
QString WorksheetPdfPath(const zotal::Program& program);

// Chooses, prints, then stores the problems. `title` is the printer's parent window; the
// program-wide `worksheetPen` is set for the worksheet's rows.
void PrintWorksheet(platform::TGWindow& title, zotal::Program& program,
                    platform::TTextPen& worksheetPen);

}  // namespace paperwork
