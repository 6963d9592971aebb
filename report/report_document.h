#pragma once

// The report as rich text and on paper: one child's part as the window shows it under the chart,
// and the whole report for print and PDF, drawn page by page: a title page, the class at a
// glance (class_page.h), then each child from a new page, the chart where the child's part begins
// and the longer parts running on. Only one child's part is held at a time, however many children
// there are.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "child_report.h"

class QPagedPaintDevice;
class QTextDocument;

namespace report {

// What the score in the report is, in words for the teacher.
extern const char* const ScoreNote;

// The tables and "What goes wrong" of one child in HTML, under the name as heading.
QString ChildHtml(const ChildReport& child);

// Lays every paragraph of `document` out left to right, as the report is written: a heading of
// a right-to-left name stands where every other name does.
void LeftToRight(QTextDocument& document);

enum class PrintResult { Printed, Cancelled, Failed };
struct PrintOutcome {
    PrintResult result = PrintResult::Failed;
    int pages = 0;  // drawn, whatever the result
};

// Hears how many children are drawn (0 before the first); answers false to stop.
using PrintProgress = std::function<bool(int childrenDrawn)>;

// Draws the whole report on a printer or a PDF writer. Failed when the device cannot be painted
// on or refuses a page.
PrintOutcome PrintReport(QPagedPaintDevice& device, const std::vector<ChildReport>& children,
                         const QStringList& folders, const PrintProgress& progress = {});

}  // namespace report
