/*
 * Builds a one-page note for a child's parents from one program's state, first as HTML and then as
 * a PDF. ParentsNoteHtml writes the practice totals. It then adds either a reassuring paragraph
 * or, when a procedure is suspected, confirmed or unstable and NoteFor has a note for it, the
 * child's belief, the level and help used at school, and a sentence to say at home.
 * SaveParentsNote dates the note today and passes DrawOnePage to SavePdf, which draws it on a
 * single page. WriteParentsNote finds the named child's state for the program, runs the optional
 * callback and returns exit code 0, 1 or 2.
 */
#include "parents_note.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>

#include "child_name.h"
#include "core/procedure_notes.h"
#include "report_document.h"
#include "report_text.h"
#include "shown_date.h"

namespace report {

namespace {

// The view need not end in a null, so its size is passed explicitly; escaping keeps characters
// such as "<" in program names from being read as markup.
QString Escaped(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

// Any operation other than Subtraction is described as addition.
QString Working(zotal::Operation operation) {
    return operation == zotal::Operation::Subtraction
               ? QCoreApplication::translate("Report", "subtraction in columns (taking away)")
               : QCoreApplication::translate("Report", "addition in columns (adding up)");
}

// Looks the English text up in the "Notes" context; the std::string copy supplies the
// null-terminated C string translate needs, since the view may not have one.
QString Note(std::string_view english) {
    return QCoreApplication::translate("Notes", std::string(english).c_str());
}

// The belief as parents read it: "A 0 can lend ..." becomes "a 0 can lend ...". Translations
// of the beliefs start with a word that may be lowered (an article, a number), never a noun.
QString Lowered(const QString& sentence) {
    // Escaping comes before lowering, so a sentence starting with "<" begins with "&" and is left
    // as it is.
    QString text = sentence.toHtmlEscaped();
    if (!text.isEmpty() && !text.startsWith(QLatin1String("0"))) {
        text[0] = text[0].toLower();
    }
    // The belief sits mid-sentence after "thinks", and the template supplies its own full stop, so
    // a trailing one would double it.
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    return text;
}

// Answer gets the worked-answer wording; every other HelpKind is described as the picture of tens
// and ones.
QString HelpForParents(zotal::HelpKind help) {
    return help == zotal::HelpKind::Answer
               ? QCoreApplication::translate("Report",
                                             "the program's worked answer, which goes through a "
                                             "sum column by column")
               : QCoreApplication::translate("Report",
                                             "the program's picture of tens and ones, which shows "
                                             "where a borrowed or carried ten goes");
}

// Lays the HTML out at 96 dpi and scales the painter up to the device, so that 11 pt looks the
// same on any resolution; a device at 1200 dpi gives a scale of 12.5. Returns Failed with 0 pages
// when painting cannot begin, otherwise 1 page, and Printed only if end() succeeds.
PrintOutcome DrawOnePage(QPagedPaintDevice& device, const QString& html) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return {PrintResult::Failed, 0};
    }
    constexpr qreal ScreenDpi = 96;
    const qreal scale = device.logicalDpiY() / ScreenDpi;
    painter.scale(scale, scale);
    QTextDocument document;
    QFont font = document.defaultFont();
    font.setPointSizeF(11);
    document.setDefaultFont(font);
    LeftToRight(document);
    // The device's size in its own units is divided by the scale, so the layout happens in the
    // same 96 dpi units the painter was scaled from.
    const QSizeF page = QSizeF(device.width(), device.height()) / scale;
    document.setPageSize(page);
    document.setHtml(html);
    // The note is written to fit one page; anything beyond it is not drawn.
    document.drawContents(&painter, QRectF(QPointF(), page));
    return {painter.end() ? PrintResult::Printed : PrintResult::Failed, 1};
}

}  // namespace

QString ParentsNoteHtml(const ChildReport& child, const ProgramState& state, QDate date) {
    const QString name = NameHtml(child.child);
    // Only right and wrong answers count as answered.
    const int answered = state.right + state.wrong;
    QString html =
        QCoreApplication::translate("Report", "<h1>A note for the parents of %1</h1><p>%2</p>")
            .arg(name, LongDate(date));
    html += QCoreApplication::translate(
                "Report",
                "<p>At school %1 practises %2 with the program %3. So far %1 has answered %4 "
                "problems in %5 sessions, %6 of them right. The level now is %7.</p>")
                .arg(name, Working(state.operation), Escaped(state.program))
                .arg(answered)
                .arg(state.sessions)
                .arg(state.right)
                .arg(Escaped(LevelText(state.program, state.lastLevel)));

    const zotal::ChildDiagnosis& d = state.diagnosis;
    // A diagnosis gives a note only when it names a procedure and is in one of these three states;
    // any other state falls to the general wording.
    const bool found = d.procedure && (d.state == zotal::DiagnosisState::Suspected ||
                                       d.state == zotal::DiagnosisState::Confirmed ||
                                       d.state == zotal::DiagnosisState::Unstable);
    // NoteFor can still return nullopt for a procedure and operation it has no note for, and that
    // case also gets the general wording.
    const auto note = found ? zotal::NoteFor(*d.procedure, state.operation) : std::nullopt;
    if (!note) {
        // NotConfirmed gets the wording about a short check; every other case without a note gets
        // the no-pattern wording.
        html += d.state == zotal::DiagnosisState::NotConfirmed
                    ? QCoreApplication::translate(
                          "Report",
                          "<p>A short check showed that %1's mistakes were slips, not a wrong "
                          "way of working. Regular practice is all that is needed.</p>")
                          .arg(name)
                    : QCoreApplication::translate(
                          "Report",
                          "<p>%1's mistakes do not follow a pattern: they are the slips everyone "
                          "makes. Regular practice is all that is needed.</p>")
                          .arg(name);
        html += QCoreApplication::translate(
            "Report",
            "<p>You can help by asking your child to show you a sum and explain each step.</p>");
        // The early return keeps the belief, school and home sections for children with a note.
        return html;
    }
    html += QCoreApplication::translate(
                "Report",
                "<h2>What we noticed</h2><p>%1 has learnt a rule that goes wrong on some sums: "
                "%1 thinks %2. Many children pick up a rule like this on the way; it is a step "
                "in learning, not a lack of ability, and it can be put right.</p>")
                .arg(name, Lowered(Note(note->belief)));
    // Only Suspected adds the worksheet sentence; Confirmed and Unstable go straight on.
    if (d.state == zotal::DiagnosisState::Suspected) {
        html += QCoreApplication::translate(
            "Report",
            "<p>We are checking this with a short worksheet before we change anything.</p>");
    }
    // The level here is the one in the note, not state.lastLevel. The sentence to say is escaped
    // after translation so that translated text cannot add markup.
    html += QCoreApplication::translate(
                "Report",
                "<h2>What we do at school</h2><p>%1 practises at level %2 with %3.</p>"
                "<h2>How you can help at home</h2><p>When your child works a sum like this, you "
                "can say: “%4”</p>")
                .arg(name, Escaped(LevelText(state.program, note->level)),
                     HelpForParents(note->help), Note(note->toSay).toHtmlEscaped());
    return html;
}

PdfOutcome SaveParentsNote(const QString& file, const ChildReport& child,
                           const ProgramState& state) {
    // The date is taken when the note is saved, not from the state.
    const QString html = ParentsNoteHtml(child, state, QDate::currentDate());
    return SavePdf(file, QCoreApplication::translate("Report", "A note for parents"),
                   [&html](QPagedPaintDevice& device) { return DrawOnePage(device, html); });
}

// Returns {code, messages, error}: 0 with a success line, 1 when there is no state, 2 when the PDF
// could not be saved.
CommandResult WriteParentsNote(const std::vector<ChildReport>& children, const std::string& child,
                               const zotal::Variant& variant, const QString& file,
                               const std::function<void()>& beforeDrawing) {
    const std::string program(variant.ProgramName);
    const auto found = std::find_if(children.begin(), children.end(),
                                    [&](const ChildReport& c) { return c.child == child; });
    // StateFor may return nullptr for a program the child has no answers in; an unknown child
    // gives nullptr here as well.
    const ProgramState* state = found != children.end() ? StateFor(*found, program) : nullptr;
    if (state == nullptr) {
        return {1, {}, "no answers of " + child + " in " + program};
    }
    // The callback runs only once the state is found, so a code 1 failure never reaches it.
    if (beforeDrawing) {
        beforeDrawing();
    }
    const PdfOutcome saved = SaveParentsNote(file, *found, *state);
    if (saved.result != PdfResult::Saved) {
        // SavePdf's reason is added to the message so the caller can show why the file failed.
        return {2, {}, file.toStdString() + " could not be written: " + saved.why.toStdString()};
    }
    return {0, {"Saved the note for " + child + "'s parents as " + file.toStdString() + "."}, {}};
}

}  // namespace report
