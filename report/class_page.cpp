/*
 * Builds the class page. ClassRows flattens each child's ProgramStates into rows and orders them,
 * and ClassPageHtml writes them as an HTML table under a translated heading. Child names go
 * through NameHtml, and programs, level texts and procedure ids are HTML-escaped before they go
 * into the markup.
 */
#include "class_page.h"

#include <QCoreApplication>
#include <algorithm>
#include <tuple>

#include "child_name.h"
#include "report_text.h"
#include "what_to_do.h"

namespace report {

namespace {

// Confirmed sorts as 0, Suspected as 1, and every other state as 2.
int Group(zotal::DiagnosisState state) {
    switch (state) {
        case zotal::DiagnosisState::Confirmed:
            return 0;
        case zotal::DiagnosisState::Suspected:
            return 1;
        default:
            return 2;
    }
}

// Rows without answers after every share.
double Share(const ClassRow& row) {
    // 2.0 lies above every real share, which is at most 1.0, so a row with no answers sorts after
    // every row of its group that has some.
    return row.answered == 0 ? 2.0 : static_cast<double>(row.right) / row.answered;
}

QString Escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

}  // namespace

std::vector<ClassRow> ClassRows(const std::vector<ChildReport>& children) {
    std::vector<ClassRow> rows;
    for (const ChildReport& child : children) {
        for (const ProgramState& state : child.programs) {
            // answered is right plus wrong; answers shown and skipped problems do not count.
            rows.push_back({child.child, state.program, state.lastLevel, state.sessions,
                            state.right, state.right + state.wrong, state.diagnosis.state,
                            state.diagnosis.procedure});
        }
    }
    // The share orders rows inside the confirmed and suspected groups too: a confirmed row at 3 of
    // 10 comes before a confirmed row at 8 of 10. Ties fall to child name, then program.
    std::stable_sort(rows.begin(), rows.end(), [](const ClassRow& a, const ClassRow& b) {
        return std::make_tuple(Group(a.state), Share(a), a.child, a.program) <
               std::make_tuple(Group(b.state), Share(b), b.child, b.program);
    });
    return rows;
}

QString RightShareText(const ClassRow& row) {
    if (row.answered == 0) {
        return QStringLiteral("-");
    }
    // Rounds to the nearest percent: 11 right of 15 answered is 73.3, shown as "73 %".
    return QStringLiteral("%1 %").arg(qRound(100.0 * row.right / row.answered));
}

QString ClassPageHtml(const std::vector<ChildReport>& children) {
    const std::vector<ClassRow> rows = ClassRows(children);
    QString html = QCoreApplication::translate("Report", "<h1>The class at a glance</h1>");
    // With no rows the page is just the heading and a note, without an empty table.
    if (rows.empty()) {
        return html + QCoreApplication::translate("Report", "<p>No answers recorded yet.</p>");
    }
    html += QCoreApplication::translate(
                "Report",
                "<p>Confirmed procedures first, then suspected ones, then the rest by the share of "
                "right answers, lowest first.</p>") +
            QStringLiteral(
                "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><thead><tr>"
                "<th align=\"left\">%1</th><th align=\"left\">%2</th>"
                "<th align=\"left\">%3</th><th align=\"right\">%4</th>"
                "<th align=\"right\">%5</th><th align=\"left\">%6</th>"
                "<th align=\"left\">%7</th></tr></thead>")
                .arg(QCoreApplication::translate("Report", "Child"),
                     QCoreApplication::translate("Report", "Program"),
                     QCoreApplication::translate("Report", "Level"),
                     QCoreApplication::translate("Report", "Sessions"),
                     QCoreApplication::translate("Report", "Right"),
                     QCoreApplication::translate("Report", "State"),
                     QCoreApplication::translate("Report", "Procedure"));
    for (const ClassRow& row : rows) {
        html += QStringLiteral(
                    "<tr><td nowrap>%1</td><td nowrap>%2</td><td nowrap>%3</td>"
                    "<td nowrap align=\"right\">%4</td><td nowrap align=\"right\">%5</td>"
                    "<td nowrap>%6</td><td nowrap>%7</td></tr>")
                    .arg(NameHtml(row.child), Escaped(row.program),
                         Escaped(LevelText(row.program, row.level)), QString::number(row.sessions),
                         RightShareText(row), StateTitle(row.state),
                         row.procedure ? Escaped(std::string(zotal::ProcedureId(*row.procedure)))
                                       : QStringLiteral("-"));
    }
    return html + QStringLiteral("</table>");
}

}  // namespace report
