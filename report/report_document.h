#pragma once

// The report as rich text: one child's part as the window shows it under the chart, and the
// whole report for print and PDF, one child to a page (longer parts run on), each with its chart
// drawn as a picture.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "child_report.h"

class QPagedPaintDevice;
class QTextDocument;

namespace report {

// What the score in the report is, in words for the teacher.
extern const char* const ScoreNote;

// The tables and "What goes wrong" of one child, in HTML. `chartImage` is the resource name of
// the chart picture to show above them, or empty for none.
QString ChildHtml(const ChildReport& child, const QString& chartImage = {});

QImage ChartImage(const ChildReport& child, QSize size);

// Fills `document` with the whole report of `children` read from `folders`.
void BuildReportDocument(QTextDocument& document, const std::vector<ChildReport>& children,
                         const QStringList& folders);

// Prints the report on a printer or into a PDF writer.
void PrintReport(QPagedPaintDevice& device, const std::vector<ChildReport>& children,
                 const QStringList& folders);

}  // namespace report
