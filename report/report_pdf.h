#pragma once

// The whole report saved as a PDF file, page by page (report_document.h), as a file replaced
// whole: written to a temporary file in the same folder and renamed over the old one only once
// it is complete, so a full disk, a failure or a cancel never leaves an empty or partial PDF,
// nor spoils an earlier one. A symbolic link is never written through.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "child_report.h"
#include "report_document.h"

namespace report {

enum class PdfResult { Saved, Cancelled, Failed };

struct PdfOutcome {
    PdfResult result = PdfResult::Failed;
    int pages = 0;
    QString why;  // when it failed, in words for the teacher
};

PdfOutcome SaveReportPdf(const QString& file, const std::vector<ChildReport>& children,
                         const QStringList& folders, const PrintProgress& progress = {});

// Any of the report's documents saved the same way: `draw` draws its pages on an A4 PDF writer
// with margins of 15 mm.
PdfOutcome SavePdf(const QString& file, const QString& title,
                   const std::function<PrintOutcome(QPagedPaintDevice&)>& draw);

}  // namespace report
