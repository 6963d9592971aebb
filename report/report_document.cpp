#include "report_document.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

#include "report_text.h"
#include "session_chart.h"

namespace report {

const char* const ScoreNote =
    "The score of a session counts its right answers as the programs do (the square up to 8, "
    "then 20 points each up to 15, then 10 each), without the time and without deductions, so "
    "it can differ from the score the child saw.";

namespace {

QString Escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

QString Cell(const QString& text, bool number = false) {
    return number ? QStringLiteral("<td align=\"right\">%1</td>").arg(text)
                  : QStringLiteral("<td>%1</td>").arg(text);
}

QString Head(const QStringList& names) {
    QString row = QStringLiteral("<tr>");
    for (const QString& name : names) {
        row += QStringLiteral("<th align=\"left\">%1</th>").arg(name);
    }
    return row + QStringLiteral("</tr>");
}

const QString TableStart =
    QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">");

QString SessionsTable(const ChildReport& child) {
    QString html = TableStart + Head({QStringLiteral("Session"), QStringLiteral("Program"),
                                      QStringLiteral("Right"), QStringLiteral("Wrong"),
                                      QStringLiteral("Answer shown"), QStringLiteral("Skipped"),
                                      QStringLiteral("Score")});
    for (const SessionSummary& s : child.sessions) {
        html += QStringLiteral("<tr>") + Cell(SessionTime(s.start)) + Cell(Escaped(s.program)) +
                Cell(QString::number(s.right), true) + Cell(QString::number(s.wrong), true) +
                Cell(QString::number(s.answersShown), true) +
                Cell(QString::number(s.skipped), true) + Cell(QString::number(s.score), true) +
                QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString LevelsTable(const ChildReport& child) {
    QString html = TableStart + Head({QStringLiteral("Program"), QStringLiteral("Level"),
                                      QStringLiteral("Mode"), QStringLiteral("Problems")});
    for (const LevelUse& use : child.levels) {
        html += QStringLiteral("<tr>") + Cell(Escaped(use.program)) +
                Cell(Escaped(LevelText(use.program, use.level))) +
                Cell(Escaped(ModeText(use.mode))) + Cell(QString::number(use.problems), true) +
                QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString HelpsText(const ChildReport& child) {
    const HelpCounts& h = child.helps;
    if (h.problems == 0) {
        return QStringLiteral("<p>No help was used on any of the %1 problems.</p>")
            .arg(child.problems);
    }
    return QStringLiteral(
               "<p>Helps were used on %1 of %2 problems: the place-value Picture on %3, the "
               "worked Answer on %4, the Table of basic facts on %5.</p>")
        .arg(h.problems)
        .arg(child.problems)
        .arg(h.picture)
        .arg(h.answer)
        .arg(h.table);
}

QString WhatGoesWrongHtml(const ChildReport& child) {
    QString html;
    for (const zotal::Operation operation :
         {zotal::Operation::Subtraction, zotal::Operation::Addition}) {
        const auto lines =
            WhatGoesWrong(zotal::DiagnosisFor(child.diagnosis, operation), operation);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const QString line = Escaped(lines[i]);
            html += i == 1 && zotal::DiagnosisFor(child.diagnosis, operation).named
                        ? QStringLiteral("<p><b>%1</b></p>").arg(line)
                        : QStringLiteral("<p>%1</p>").arg(line);
        }
    }
    if (html.isEmpty()) {
        html = QStringLiteral("<p>No typed answers yet.</p>");
    }
    return html;
}

}  // namespace

QString ChildHtml(const ChildReport& child, const QString& chartImage) {
    QString html = QStringLiteral("<h1>%1</h1>").arg(Escaped(DisplayName(child.child)));
    if (!chartImage.isEmpty()) {
        html +=
            QStringLiteral("<p><img src=\"%1\" width=\"600\" height=\"280\"></p>").arg(chartImage);
    }
    html += QStringLiteral("<h2>What goes wrong</h2>") + WhatGoesWrongHtml(child);
    html += QStringLiteral("<h2>Sessions</h2>") + SessionsTable(child) +
            QStringLiteral("<p><small>%1</small></p>").arg(QString::fromUtf8(ScoreNote));
    html += QStringLiteral("<h2>Levels and modes</h2>") + LevelsTable(child);
    html += QStringLiteral("<h2>Helps</h2>") + HelpsText(child);
    return html;
}

QImage ChartImage(const ChildReport& child, QSize size) {
    QChartView view(NewSessionChart(child));
    view.setRenderHint(QPainter::Antialiasing);
    view.resize(size);
    return view.grab().toImage();
}

void BuildReportDocument(QTextDocument& document, const std::vector<ChildReport>& children,
                         const QStringList& folders) {
    QString html =
        QStringLiteral("<h1>Answer history</h1><p>%1</p><p>Made %2.</p>")
            .arg(folders.join(QStringLiteral(", ")).toHtmlEscaped(),
                 QDateTime::currentDateTime().toString(QStringLiteral("d MMM yyyy hh:mm")));
    if (children.empty()) {
        html += QStringLiteral("<p>No answers recorded yet.</p>");
    }
    int n = 0;
    for (const ChildReport& child : children) {
        const QString name = QStringLiteral("chart%1.png").arg(n++);
        document.addResource(QTextDocument::ImageResource, QUrl(name),
                             ChartImage(child, QSize(900, 420)));
        html += QStringLiteral("<div style=\"page-break-before: always\">") +
                ChildHtml(child, name) + QStringLiteral("</div>");
    }
    document.setHtml(html);
}

void PrintReport(QPagedPaintDevice& device, const std::vector<ChildReport>& children,
                 const QStringList& folders) {
    QTextDocument document;
    BuildReportDocument(document, children, folders);
    document.print(&device);
}

}  // namespace report
