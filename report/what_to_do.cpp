#include "what_to_do.h"

#include <cctype>

#include "core/procedure_notes.h"
#include "report_text.h"

namespace report {

namespace {

std::string Id(zotal::Procedure procedure) {
    return std::string(zotal::ProcedureId(procedure));
}

// "Takes the smaller ... borrowing." as a clause: "takes the smaller ... borrowing".
std::string Description(zotal::Procedure procedure) {
    std::string text(zotal::ProcedureDescription(procedure));
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    if (!text.empty()) {
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    }
    return text;
}

QString Escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

}  // namespace

QString StateTitle(zotal::DiagnosisState state) {
    switch (state) {
        case zotal::DiagnosisState::Suspected:
            return QStringLiteral("Suspected");
        case zotal::DiagnosisState::Confirmed:
            return QStringLiteral("Confirmed");
        case zotal::DiagnosisState::NotConfirmed:
            return QStringLiteral("Not confirmed");
        case zotal::DiagnosisState::Unstable:
            return QStringLiteral("Unstable");
        case zotal::DiagnosisState::None:
            break;
    }
    return QStringLiteral("None");
}

std::string StateSentence(const ProgramState& state) {
    const zotal::ChildDiagnosis& d = state.diagnosis;
    const zotal::DiagnosisEvidence& e = d.evidence;
    const std::string sheet = std::to_string(e.sheetFollowing) + " of its " +
                              std::to_string(e.sheetTelling) + " telling problems";
    switch (d.state) {
        case zotal::DiagnosisState::Suspected:
            return "Suspected from the answers: " + Description(*d.procedure) + " (" +
                   Id(*d.procedure) + "; it gives " + std::to_string(e.reproduced) + " of the " +
                   std::to_string(e.wrong) + " wrong answers, " + std::to_string(e.contradicted) +
                   " of " + std::to_string(e.answers) +
                   " answers go against it). A checking worksheet tells whether it is the child's "
                   "way of working.";
        case zotal::DiagnosisState::Confirmed:
            return "Confirmed by the checking worksheet: " + Description(*d.procedure) + " (" +
                   Id(*d.procedure) + "; the sheet's answers follow it on " + sheet + ").";
        case zotal::DiagnosisState::NotConfirmed:
            return d.procedure ? "Not confirmed: the checking worksheet's answers do not follow " +
                                     Id(*d.procedure) + " (" + sheet +
                                     "). The wrong answers were slips or a passing confusion."
                               : "Not confirmed: the checking worksheet's answers follow no "
                                 "faulty procedure.";
        case zotal::DiagnosisState::Unstable:
            return "Unstable: " + Id(*d.procedure) + " was confirmed, but " +
                   (d.since ? "the answers since name " + Id(*d.since)
                            : std::string("the answers since no longer follow it")) +
                   ". Children's ways of working come and go: another checking worksheet tells "
                   "where the child stands now.";
        case zotal::DiagnosisState::None:
            break;
    }
    return "No faulty procedure: " + std::to_string(e.wrong) + " of " + std::to_string(e.answers) +
           " answers wrong.";
}

std::string HelpText(zotal::HelpKind help) {
    return help == zotal::HelpKind::Answer
               ? "the Answer help, which works the problem out column by column"
               : "the Picture help, the place-value picture of the borrowed or carried ten";
}

QString StandingHtml(const ChildReport& child) {
    QString html;
    for (const ProgramState& state : child.programs) {
        html += QStringLiteral("<p><b>%1: %2.</b> %3</p>")
                    .arg(Escaped(state.program), StateTitle(state.diagnosis.state),
                         Escaped(StateSentence(state)));
        const zotal::ChildDiagnosis& d = state.diagnosis;
        const bool act = d.state == zotal::DiagnosisState::Suspected ||
                         d.state == zotal::DiagnosisState::Confirmed ||
                         d.state == zotal::DiagnosisState::Unstable;
        if (!act || !d.procedure) {
            continue;
        }
        const auto note = zotal::NoteFor(*d.procedure, state.operation);
        if (!note) {
            continue;
        }
        html += QStringLiteral(
                    "<ul><li>What the child believes: %1</li><li>Say to the child: "
                    "\u201c%2\u201d</li><li>Show it with %3.</li><li>Practise at level %4 "
                    "(%5).</li></ul>")
                    .arg(Escaped(std::string(note->belief)), Escaped(std::string(note->toSay)),
                         Escaped(HelpText(note->help)), QString::number(note->level),
                         Escaped(LevelText(state.program, note->level)));
    }
    return html;
}

}  // namespace report
