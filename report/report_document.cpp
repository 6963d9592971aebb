/*
 * Draws the class answer-history report onto a paged device. It starts with a title page and, when
 * there are children, a class overview page, then gives each child a new page with their name, a
 * session chart and the body sections. HTML builders write the text of each part. PageWriter holds
 * the one painter, lays each QTextDocument out at 96 dpi, scales it up to the device and counts
 * the pages drawn. For each child, LeaveFree keeps room at the top of the body's first page, and a
 * callback paints the heading and chart there. Begin must come before any Draw, and each early
 * return calls End first.
 */
#include "report_document.h"

#include <QAbstractTextDocumentLayout>
#include <QChart>
#include <QCoreApplication>
#include <QDateTime>
#include <QGraphicsScene>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include "child_name.h"
#include "class_page.h"
#include "report_text.h"
#include "session_chart.h"
#include "what_to_do.h"

namespace report {

// QT_TRANSLATE_NOOP only marks the text for extraction; ChildBody translates it when used, with
// the same "Report" context.
const char* const ScoreNote = QT_TRANSLATE_NOOP(
    "Report",
    "The score of a session counts its right answers as the programs do (the square up to 8, "
    "then 20 points each up to 15, then 10 each), without the time and without deductions, so "
    "it can differ from the score the child saw.");

namespace {

// Escapes program names and other texts so they cannot open HTML tags in the report.
QString Escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

// A row of one line never breaks across two pages.
QString Cell(const QString& text, bool number = false) {
    // Numbers are right-aligned so counts line up down a column.
    return number ? QStringLiteral("<td nowrap align=\"right\">%1</td>").arg(text)
                  : QStringLiteral("<td nowrap>%1</td>").arg(text);
}

// The head row, again at the top of each page a long table runs on to.
QString Head(const QStringList& names) {
    QString row = QStringLiteral("<thead><tr>");
    for (const QString& name : names) {
        row += QStringLiteral("<th nowrap align=\"left\">%1</th>").arg(name);
    }
    return row + QStringLiteral("</tr></thead>");
}

const QString TableStart =
    QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">");

// One row for each session in the order of child.sessions; the cells must follow the order of the
// head names.
QString SessionsTable(const ChildReport& child) {
    QString html = TableStart + Head({QCoreApplication::translate("Report", "Session"),
                                      QCoreApplication::translate("Report", "Program"),
                                      QCoreApplication::translate("Report", "Mode"),
                                      QCoreApplication::translate("Report", "Right"),
                                      QCoreApplication::translate("Report", "Wrong"),
                                      QCoreApplication::translate("Report", "Answer shown"),
                                      QCoreApplication::translate("Report", "Skipped"),
                                      QCoreApplication::translate("Report", "Score")});
    for (const SessionSummary& s : child.sessions) {
        html += QStringLiteral("<tr>") + Cell(SessionTime(s.start)) + Cell(Escaped(s.program)) +
                Cell(Escaped(ModeText(s.mode))) + Cell(QString::number(s.right), true) +
                Cell(QString::number(s.wrong), true) + Cell(QString::number(s.answersShown), true) +
                Cell(QString::number(s.skipped), true) + Cell(QString::number(s.score), true) +
                QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// One row for each program, level and mode the child used, with the number of problems done that
// way.
QString LevelsTable(const ChildReport& child) {
    QString html = TableStart + Head({QCoreApplication::translate("Report", "Program"),
                                      QCoreApplication::translate("Report", "Level"),
                                      QCoreApplication::translate("Report", "Mode"),
                                      QCoreApplication::translate("Report", "Problems")});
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
    // With no help used, exactly one problem gets its own sentence; 0 or 2 problems read "any of
    // the 0 problems" or "any of the 2 problems".
    if (h.problems == 0) {
        return child.problems == 1
                   ? QCoreApplication::translate("Report",
                                                 "<p>No help was used on the 1 problem.</p>")
                   : QCoreApplication::translate(
                         "Report", "<p>No help was used on any of the %1 problems.</p>")
                         .arg(child.problems);
    }
    return QCoreApplication::translate(
               "Report",
               "<p>Helps were used on %1 of %2 problems: the place-value Picture on %3, the "
               "worked Answer on %4, the Table of basic facts on %5.</p>")
        .arg(h.problems)
        .arg(child.problems)
        .arg(h.picture)
        .arg(h.answer)
        .arg(h.table);
}

// Subtraction comes before addition. The second line of an operation is set in bold when its
// diagnosis is named.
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
    // Empty only when WhatGoesWrong returned no lines for either operation.
    if (html.isEmpty()) {
        html = QCoreApplication::translate("Report", "<p>No typed answers yet.</p>");
    }
    return html;
}

QString TitleHtml(const std::vector<ChildReport>& children, const QStringList& folders) {
    // Folder names are joined with ", " and escaped; the time uses the locale's month names in the
    // fixed format "d MMM yyyy hh:mm".
    QString html =
        QCoreApplication::translate("Report", "<h1>Answer history</h1><p>%1</p><p>Made %2.</p>")
            .arg(folders.join(QStringLiteral(", ")).toHtmlEscaped(),
                 QLocale().toString(QDateTime::currentDateTime(),
                                    QStringLiteral("d MMM yyyy hh:mm")));
    if (children.empty()) {
        return html + QCoreApplication::translate("Report", "<p>No answers recorded yet.</p>");
    }
    // A single child takes "child"; any other count, including 0 (which never reaches here), would
    // take "children".
    return html + QCoreApplication::translate("Report", "<p>%1 %2, one to a page.</p>")
                      .arg(children.size())
                      .arg(children.size() == 1
                               ? QCoreApplication::translate("Report", "child")
                               : QCoreApplication::translate("Report", "children"));
}

// The chart at the top of a child's first page, drawn straight onto the page (no picture of it
// is kept), as wide as the text.
const QSizeF ChartScene(900, 420);
// Space, in layout units, between the bottom of the chart and the first body text.
constexpr qreal ChartGap = 12;

// The chart is made for the fixed 900 by 420 scene and is then scaled to the space it is drawn
// into.
class ChartPicture {
  public:
    explicit ChartPicture(const ChildReport& child)
        : chart_(NewFittedSessionChart(child, ChartScene)) {
        scene_.addItem(chart_);  // the scene owns it
    }
    // Keeps the scene's 420/900 shape: a text width of 700 gives a chart 326.7 high.
    qreal HeightAt(qreal width) const { return width * ChartScene.height() / ChartScene.width(); }
    void Draw(QPainter& painter, const QRectF& place) {
        scene_.render(&painter, place, QRectF(QPointF(), ChartScene));
    }

  private:
    QGraphicsScene scene_;
    // Owned by scene_ once added, so it is not deleted here.
    QChart* chart_;
};

// Draws documents one after the other on the device's pages, each from a new page. As
// QTextDocument::print does, the documents are laid out at the screen's resolution and drawn
// scaled up to the device's.
class PageWriter {
  public:
    explicit PageWriter(QPagedPaintDevice& device)
        : device_(device), scale_(device.logicalDpiY() / qreal(ScreenDpi)) {}

    bool Begin() {
        if (!painter_.begin(&device_)) {
            return false;
        }
        // The scale is applied once, so everything drawn later is in 96 dpi layout units.
        painter_.scale(scale_, scale_);
        return true;
    }
    bool End() { return painter_.end(); }
    int Pages() const { return pages_; }

    // Lays `document` out on the device's pages; the caller fills it afterwards.
    void Prepare(QTextDocument& document) const {
        QFont font = document.defaultFont();
        font.setPointSizeF(9);  // a session's row on one line
        document.setDefaultFont(font);
        LeftToRight(document);
        document.setPageSize(Page());
    }

    // Draws `document` from a new page; `first` draws on its first page, over the space the
    // document leaves free at its top.
    bool Draw(QTextDocument& document, const std::function<void(QPainter&)>& first = {}) {
        const QSizeF page = Page();
        for (int n = 0; n < document.pageCount(); ++n) {
            // Every document after the first starts on a new page, and the very first page needs
            // no newPage, so no blank page leads the report.
            if (pages_ > 0 && !device_.newPage()) {
                return false;
            }
            ++pages_;
            if (n == 0 && first) {
                first(painter_);
            }
            // The document is one tall strip; page n is the slice starting at n page heights. With
            // a page 1123 high, n = 2 starts at 2246, and the translation moves that slice to the
            // top of the device page.
            const QRectF area(QPointF(0, n * page.height()), page);
            painter_.save();
            painter_.translate(0, -area.top());
            document.drawContents(&painter_, area);
            painter_.restore();
        }
        // The painter stays active unless painting stopped on the device, so this reports failures
        // that drawContents does not return.
        return painter_.isActive();
    }

    qreal Width() const { return Page().width(); }

  private:
    static constexpr int ScreenDpi = 96;

    // The device's size in layout units, the same size Prepare gives each document's pages.
    QSizeF Page() const { return QSizeF(device_.width(), device_.height()) / scale_; }

    QPagedPaintDevice& device_;
    qreal scale_;
    QPainter painter_;
    int pages_ = 0;
};

QString NameHeading(const ChildReport& child) {
    return QStringLiteral("<h1>%1</h1>").arg(NameHtml(child.child));
}

QString ChildBody(const ChildReport& child) {
    // The "Where the child stands" heading appears only when StandingHtml has something to show.
    const QString standing = StandingHtml(child);
    return (standing.isEmpty()
                ? QString()
                : QCoreApplication::translate("Report", "<h2>Where the child stands</h2>") +
                      standing) +
           QCoreApplication::translate("Report", "<h2>What goes wrong</h2>") +
           WhatGoesWrongHtml(child) + QCoreApplication::translate("Report", "<h2>Sessions</h2>") +
           SessionsTable(child) +
           QStringLiteral("<p><small>%1</small></p>")
               .arg(QCoreApplication::translate("Report", ScoreNote)) +
           QCoreApplication::translate("Report", "<h2>Levels and modes</h2>") + LevelsTable(child) +
           QCoreApplication::translate("Report", "<h2>Helps</h2>") + HelpsText(child);
}

// Leaves `height` free at the top of the document's first page: an empty first line of that
// height (a first block's top margin would be dropped as at the top of any page).
void LeaveFree(QTextDocument& document, qreal height) {
    // insertBlock at the start pushes the existing text into a new block, leaving an empty block
    // first; the cursor then goes back to that block to give it the fixed height.
    QTextCursor start(&document);
    start.insertBlock();
    start.movePosition(QTextCursor::Start);
    QTextBlockFormat free;
    free.setLineHeight(height, QTextBlockFormat::FixedHeight);
    start.setBlockFormat(free);
}

}  // namespace

void LeftToRight(QTextDocument& document) {
    // Used by both the report and the parents' note so that layout runs left to right whatever the
    // locale's direction is.
    QTextOption option = document.defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    document.setDefaultTextOption(option);
}

// The child's page as one HTML text, without the chart, which only the printed report draws.
QString ChildHtml(const ChildReport& child) {
    return NameHeading(child) + ChildBody(child);
}

PrintOutcome PrintReport(QPagedPaintDevice& device, const std::vector<ChildReport>& children,
                         const QStringList& folders, const PrintProgress& progress) {
    PageWriter pages(device);
    // Every outcome reports the pages drawn so far, including on failure or cancellation.
    const auto outcome = [&pages](PrintResult result) {
        return PrintOutcome{result, pages.Pages()};
    };
    if (!pages.Begin()) {
        return outcome(PrintResult::Failed);
    }
    {
        // Each document lives only while it is drawn; the braces end the title's life before the
        // children are drawn.
        QTextDocument title;
        pages.Prepare(title);
        title.setHtml(TitleHtml(children, folders));
        if (!pages.Draw(title)) {
            pages.End();
            return outcome(PrintResult::Failed);
        }
    }
    // With no children the report is the title page alone, which says no answers are recorded.
    if (!children.empty()) {
        QTextDocument glance;
        pages.Prepare(glance);
        glance.setHtml(ClassPageHtml(children));
        if (!pages.Draw(glance)) {
            pages.End();
            return outcome(PrintResult::Failed);
        }
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Progress gets the index of the child about to be drawn; false cancels before that
        // child's page starts.
        if (progress && !progress(static_cast<int>(i))) {
            pages.End();
            return outcome(PrintResult::Cancelled);
        }
        QTextDocument heading;
        pages.Prepare(heading);
        heading.setHtml(NameHeading(children[i]));
        ChartPicture chart(children[i]);
        // The chart starts just below the heading's laid-out height and spans the text width. A
        // 40-high heading at width 700 gives a chart from 40 to 366.7.
        const QRectF chartPlace(0, heading.size().height(), pages.Width(),
                                chart.HeightAt(pages.Width()));
        QTextDocument body;
        pages.Prepare(body);
        body.setHtml(ChildBody(children[i]));
        // The body's first line is made as tall as the heading and chart together plus the gap:
        // 366.7 + 12 = 378.7 in that example, so body text starts below the chart.
        LeaveFree(body, chartPlace.bottom() + ChartGap);
        // Runs only on the body's first page, painting the heading at the top-left and the chart
        // in the space LeaveFree kept.
        const bool drawn = pages.Draw(body, [&](QPainter& painter) {
            heading.drawContents(&painter);
            chart.Draw(painter, chartPlace);
        });
        if (!drawn) {
            pages.End();
            return outcome(PrintResult::Failed);
        }
    }
    if (progress) {
        // A last call with the child count tells the caller every child was drawn; its result is
        // ignored.
        progress(static_cast<int>(children.size()));
    }
    // End() can still fail after every page is drawn, which turns the outcome into Failed.
    return outcome(pages.End() ? PrintResult::Printed : PrintResult::Failed);
}

}  // namespace report
