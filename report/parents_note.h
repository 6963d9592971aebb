#pragma once

// A one-page note for a child's parents about one program, in plain words: how much the child
// has practised, and, where a faulty way of working is suspected or confirmed, what the child
// does, what the school does about it and one sentence to say at home. It holds this child's
// data alone: no other child, no class, no comparison.

#include <QDate>
#include <QString>
#include <string>
#include <vector>

#include "checking_sheet_command.h"
#include "child_report.h"
#include "report_pdf.h"

namespace report {

// The note as HTML, headed by the child's name and `date`.
QString ParentsNoteHtml(const ChildReport& child, const ProgramState& state, QDate date);

// The note on one page of an A4 PDF, written whole or not at all.
PdfOutcome SaveParentsNote(const QString& file, const ChildReport& child,
                           const ProgramState& state);

// `zotal-report --parents-note NAME --program P --to FILE.pdf`: 1 when the child has no answers
// in the program, 2 when the file cannot be written.
// `beforeDrawing` as for a checking sheet.
CommandResult WriteParentsNote(const std::vector<ChildReport>& children, const std::string& child,
                               const zotal::Variant& variant, const QString& file,
                               const std::function<void()>& beforeDrawing = {});

}  // namespace report
