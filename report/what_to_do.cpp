/*
 * Puts into words, in the user's language, where a child stands with each program and what the
 * teacher can do about it. StandingHtml walks the child's programs: for each it writes a paragraph
 * from the escaped program name, StateTitle and StateSentence. For a suspected, confirmed or
 * unstable procedure that zotal::NoteFor has a note for, it adds a list from the note's belief,
 * sentence to say, help and level. Lookups use the "Report" context for the report's own
 * sentences, "Procedures" for descriptions and "Notes" for note text. Names, sentences and note
 * text are escaped before they go into the HTML; the translated templates carry the markup.
 */
#include "what_to_do.h"

#include <QCoreApplication>

#include "core/procedure_notes.h"
#include "report_text.h"

namespace report {

namespace {

// The text and the size both come from ProcedureId's result, so the conversion reads exactly that
// many bytes and needs no terminating zero.
QString Id(zotal::Procedure procedure) {
    return QString::fromUtf8(zotal::ProcedureId(procedure).data(),
                             static_cast<qsizetype>(zotal::ProcedureId(procedure).size()));
}

// "Takes the smaller ... borrowing." as a clause, in the user's language: "takes the smaller ...
// borrowing". Every translation of a description starts with its verb, so lowering is safe.
QString Description(zotal::Procedure procedure) {
    // translate takes a C string, so the view is copied into a std::string; that temporary lives
    // to the end of the full expression, so its c_str stays valid while translate reads it.
    QString text = QCoreApplication::translate(
        "Procedures", std::string(zotal::ProcedureDescription(procedure)).c_str());
    // The final period goes so the clause can sit inside a sentence, as in "Suspected from the
    // answers: %1 (%2; ...".
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    // An empty translation has no first character to lower.
    if (!text.isEmpty()) {
        text[0] = text[0].toLower();
    }
    return text;
}

// Program names and level texts come from data and may hold '<' or '&'.
QString Escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

// Looked up under its English text in the "Notes" context; with no translation installed, Qt gives
// the English back unchanged.
QString Note(std::string_view english) {
    return QCoreApplication::translate("Notes", std::string(english).c_str());
}

}  // namespace

// None has no case of its own: it, and any value outside the listed cases, reaches the return
// after the switch.
QString StateTitle(zotal::DiagnosisState state) {
    switch (state) {
        case zotal::DiagnosisState::Suspected:
            return QCoreApplication::translate("Report", "Suspected");
        case zotal::DiagnosisState::Confirmed:
            return QCoreApplication::translate("Report", "Confirmed");
        case zotal::DiagnosisState::NotConfirmed:
            return QCoreApplication::translate("Report", "Not confirmed");
        case zotal::DiagnosisState::Unstable:
            return QCoreApplication::translate("Report", "Unstable");
        case zotal::DiagnosisState::None:
            break;
    }
    return QCoreApplication::translate("Report", "None");
}

// Suspected, Confirmed and Unstable dereference d.procedure without a check, so a diagnosis in
// those states must carry a procedure. Each single-value arg call fills the lowest marker still
// left, so the chained calls after the two-value call fill %3 to %6 in order.
QString StateSentence(const ProgramState& state) {
    const zotal::ChildDiagnosis& d = state.diagnosis;
    const zotal::DiagnosisEvidence& e = d.evidence;
    const QString sheet = QCoreApplication::translate("Report", "%1 of its %2 telling problems")
                              .arg(e.sheetFollowing)
                              .arg(e.sheetTelling);
    switch (d.state) {
        case zotal::DiagnosisState::Suspected:
            return QCoreApplication::translate(
                       "Report",
                       "Suspected from the answers: %1 (%2; it gives %3 of the %4 wrong answers, "
                       "%5 of %6 answers go against it). A checking worksheet tells whether it is "
                       "the child's way of working.")
                .arg(Description(*d.procedure), Id(*d.procedure))
                .arg(e.reproduced)
                .arg(e.wrong)
                .arg(e.contradicted)
                .arg(e.answers);
        case zotal::DiagnosisState::Confirmed:
            return QCoreApplication::translate(
                       "Report",
                       "Confirmed by the checking worksheet: %1 (%2; the sheet's answers follow it "
                       "on %3).")
                .arg(Description(*d.procedure), Id(*d.procedure), sheet);
        case zotal::DiagnosisState::NotConfirmed:
            return d.procedure ? QCoreApplication::translate(
                                     "Report",
                                     "Not confirmed: the checking worksheet's answers do not "
                                     "follow %1 (%2). The wrong answers were slips or a passing "
                                     "confusion.")
                                     .arg(Id(*d.procedure), sheet)
                               : QCoreApplication::translate(
                                     "Report",
                                     "Not confirmed: the checking worksheet's answers follow no "
                                     "faulty procedure.");
        case zotal::DiagnosisState::Unstable:
            // d.since names the procedure the later answers point to, when there is one.
            return d.since ? QCoreApplication::translate(
                                 "Report",
                                 "Unstable: %1 was confirmed, but the answers since name %2. "
                                 "Children's ways of working come and go: another checking "
                                 "worksheet tells where the child stands now.")
                                 .arg(Id(*d.procedure), Id(*d.since))
                           : QCoreApplication::translate(
                                 "Report",
                                 "Unstable: %1 was confirmed, but the answers since no longer "
                                 "follow it. Children's ways of working come and go: another "
                                 "checking worksheet tells where the child stands now.")
                                 .arg(Id(*d.procedure));
        case zotal::DiagnosisState::None:
            break;
    }
    // Reached for None and for any value the switch does not list.
    return QCoreApplication::translate("Report", "No faulty procedure: %1 of %2 answers wrong.")
        .arg(e.wrong)
        .arg(e.answers);
}

// Every kind other than Answer gets the Picture text.
QString HelpText(zotal::HelpKind help) {
    return help == zotal::HelpKind::Answer
               ? QCoreApplication::translate(
                     "Report", "the Answer help, which works the problem out column by column")
               : QCoreApplication::translate(
                     "Report",
                     "the Picture help, the place-value picture of the borrowed or carried ten");
}

QString StandingHtml(const ChildReport& child) {
    QString html;
    for (const ProgramState& state : child.programs) {
        html += QStringLiteral("<p><b>%1: %2.</b> %3</p>")
                    .arg(Escaped(state.program), StateTitle(state.diagnosis.state),
                         StateSentence(state).toHtmlEscaped());
        // Not confirmed and None get only the paragraph; the note list is for a procedure the
        // teacher still has to act on.
        const zotal::ChildDiagnosis& d = state.diagnosis;
        const bool act = d.state == zotal::DiagnosisState::Suspected ||
                         d.state == zotal::DiagnosisState::Confirmed ||
                         d.state == zotal::DiagnosisState::Unstable;
        if (!act || !d.procedure) {
            continue;
        }
        // The note depends on the operation as well as the procedure; a procedure without a note
        // for this operation gets no list.
        const auto note = zotal::NoteFor(*d.procedure, state.operation);
        if (!note) {
            continue;
        }
        // The level is shown twice, as its number and as the program's own text for that level.
        html += QCoreApplication::translate(
                    "Report",
                    "<ul><li>What the child believes: %1</li><li>Say to the child: "
                    "“%2”</li><li>Show it with %3.</li><li>Practise at level %4 "
                    "(%5).</li></ul>")
                    .arg(Note(note->belief).toHtmlEscaped(), Note(note->toSay).toHtmlEscaped(),
                         HelpText(note->help).toHtmlEscaped(), QString::number(note->level),
                         Escaped(LevelText(state.program, note->level)));
    }
    return html;
}

}  // namespace report
