/*
 * The report's main window: a Child tab with the list of children, a label for the sources, a
 * session chart and the child's report in HTML, and a Class tab with the class page. Reload alone
 * reads records, through LoadReports from the folders, the school server and the class. It
 * rebuilds the list, the label, the status bar and the class page, and keeps the selected child by
 * recorded name. ShowChild fills the chart and text from reports_ by list row, so the list is
 * always built in the order of reports_. Printing, saving a PDF, the parents' note and removal all
 * work from reports_ and tell the outcome in the status bar or in a plain-text warning.
 */
#include "report_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "child_name.h"
#include "class_page.h"
#include "data_folders.h"
#include "parents_note.h"
#include "report_document.h"
#include "report_pdf.h"
#include "session_chart_view.h"

namespace report {

namespace {

// Items keep the name as recorded, not as shown, so a child without a name can still be matched on
// reload and removed.
constexpr int ChildRole = Qt::UserRole;  // a list item's child name as recorded

// "the 1 record", "all 12 records".
QString Records(int count) {
    // Records(1) gives "the 1 record", Records(12) gives "all 12 records"; 0 takes the second
    // form.
    return count == 1 ? QCoreApplication::translate("Report", "the 1 record")
                      : QCoreApplication::translate("Report", "all %1 records").arg(count);
}

// "1 record", "2 records"; `one` and `many` are English, translated here.
QString Counted(int count, const char* one, const char* many) {
    // Counted(2, "copy", "copies") gives "2 copies"; callers mark both words with
    // QT_TRANSLATE_NOOP so they are collected for translation.
    return QStringLiteral("%1 %2").arg(count).arg(
        QCoreApplication::translate("Report", count == 1 ? one : many));
}

// A message box whose text is never taken for markup: it may hold a child's name or a folder's.
void Warn(QWidget* parent, const QString& title, const QString& text) {
    // exec() blocks until OK is pressed, so the caller goes on only after the warning was seen.
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Shows how far a long print or save has come, with Cancel; nothing for a short one.
class Progress {
  public:
    // The range runs from 0 to the number of children, matching the count PrintProgress hears. The
    // dialog appears only after 500 ms, so a short job shows nothing. WindowModal blocks only this
    // window. With auto-reset off, reaching the last child does not hide the dialog while the last
    // pages are still drawn.
    Progress(QWidget* parent, const QString& what, int children)
        : dialog_(what, QCoreApplication::translate("Report", "Cancel"), 0, children, parent) {
        dialog_.setWindowTitle(QCoreApplication::translate("Report", "Zotal report"));
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(500);
        dialog_.setAutoReset(false);
    }
    PrintProgress Step() {
        // Captures this, so the function may be called only while the Progress lives; Print and
        // SavePdf keep it alive for the whole job. On a modal dialog setValue processes events,
        // which is how a click on Cancel is seen between children.
        return [this](int done) {
            dialog_.setValue(done);
            return !dialog_.wasCanceled();
        };
    }

  private:
    QProgressDialog dialog_;
};

}  // namespace

// Folders only, with no school server and no class.
ReportWindow::ReportWindow(std::vector<Folder> folders, QWidget* parent)
    : ReportWindow(ReportSource{std::move(folders), {}, {}}, parent) {}

// The server and class stay fixed for the window's life; only the folders change, through
// SetFolders.
ReportWindow::ReportWindow(ReportSource source, QWidget* parent)
    : QMainWindow(parent),
      server_(std::move(source.server)),
      className_(std::move(source.className)) {
    // Held until every widget exists, because SetFolders calls Reload, which fills them.
    std::vector<Folder> folders = std::move(source.folders);
    setWindowTitle(QCoreApplication::translate("Report", "Zotal report"));
    resize(1100, 800);

    QToolBar* tools = addToolBar(QCoreApplication::translate("Report", "Report"));
    tools->setObjectName(QStringLiteral("tools"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Open replaces the folders; Add keeps them and adds the chosen one.
    connect(tools->addAction(QCoreApplication::translate("Report", "&Open folder...")),
            &QAction::triggered, this, [this] { OpenFolder(false); });
    connect(tools->addAction(QCoreApplication::translate("Report", "&Add folder...")),
            &QAction::triggered, this, [this] { OpenFolder(true); });
    QAction* reload = tools->addAction(QCoreApplication::translate("Report", "Re&load"));
    reload->setShortcut(QKeySequence::Refresh);
    connect(reload, &QAction::triggered, this, &ReportWindow::Reload);
    tools->addSeparator();
    QAction* print = tools->addAction(QCoreApplication::translate("Report", "&Print..."));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(print, &QAction::triggered, this, &ReportWindow::Print);
    QAction* pdf = tools->addAction(QCoreApplication::translate("Report", "Save as P&DF..."));
    pdf->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(pdf, &QAction::triggered, this, &ReportWindow::AskPdf);
    tools->addSeparator();
    parentsNote_ = tools->addAction(QCoreApplication::translate("Report", "Note for &parents..."));
    connect(parentsNote_, &QAction::triggered, this, &ReportWindow::AskParentsNote);
    tools->addSeparator();
    remove_ = tools->addAction(QCoreApplication::translate("Report", "&Remove child's records..."));
    connect(remove_, &QAction::triggered, this, &ReportWindow::RemoveSelectedChild);

    // The splitter with the list and the child's page becomes the first tab and the class page the
    // second.
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabs"));
    auto* split = new QSplitter(tabs_);
    children_ = new QListWidget(split);
    children_->setObjectName(QStringLiteral("children"));
    children_->setAccessibleName(QCoreApplication::translate("Report", "Children"));
    auto* page = new QWidget(split);
    auto* layout = new QVBoxLayout(page);
    folderLabel_ = new QLabel(page);
    folderLabel_->setWordWrap(true);
    folderLabel_->setTextFormat(Qt::PlainText);  // a folder's name is no markup either
    chart_ = new SessionChartView(page);
    chart_->setObjectName(QStringLiteral("sessionChart"));
    chart_->setAccessibleName(
        QCoreApplication::translate("Report", "Sessions: right and wrong answers and the score"));
    chart_->setMinimumHeight(300);
    details_ = new QTextBrowser(page);
    details_->setObjectName(QStringLiteral("details"));
    details_->setAccessibleName(QCoreApplication::translate("Report", "The child's report"));
    // Both documents are laid out left to right before any HTML is set.
    LeftToRight(*details_->document());
    layout->addWidget(folderLabel_);
    layout->addWidget(chart_, 1);
    layout->addWidget(details_, 1);
    split->addWidget(children_);
    split->addWidget(page);
    split->setStretchFactor(1, 1);
    split->setSizes({200, 900});
    classPage_ = new QTextBrowser(tabs_);
    classPage_->setObjectName(QStringLiteral("classPage"));
    LeftToRight(*classPage_->document());
    tabs_->addTab(split, QCoreApplication::translate("Report", "C&hild"));
    tabs_->addTab(classPage_, QCoreApplication::translate("Report", "C&lass"));
    setCentralWidget(tabs_);

    // Connected before the first load; Reload blocks this signal while it rebuilds the list and
    // calls ShowChild itself, so each reload shows the child once.
    connect(children_, &QListWidget::currentRowChanged, this, &ReportWindow::ShowChild);
    SetFolders(std::move(folders));
}

// Paths in the order of folders_; used for the label, the printout, the removal question and the
// folder dialog's start.
QStringList ReportWindow::Folders() const {
    QStringList names;
    for (const auto& folder : folders_) {
        names << QString::fromStdString(folder.path.string());
    }
    return names;
}

void ReportWindow::SetFolders(std::vector<Folder> folders) {
    folders_ = std::move(folders);
    Reload();
}

void ReportWindow::Reload() {
    // The selected child's recorded name is read before reports_ is replaced, so the same child is
    // selected again even if rows shift.
    const QListWidgetItem* selected = children_->currentItem();
    const QVariant current = selected != nullptr ? selected->data(ChildRole) : QVariant();
    LoadedReports read = LoadReports({folders_, server_, className_});
    reports_ = std::move(read.reports);

    // One folder gives "Folder: /a". With a server it becomes "School server: S; Folders: /a, /b",
    // or only "School server: S" with no folders; a class adds "; class C".
    QString where = (folders_.size() == 1 ? QCoreApplication::translate("Report", "Folder: %1")
                                          : QCoreApplication::translate("Report", "Folders: %1"))
                        .arg(Folders().join(QStringLiteral(", ")));
    if (!server_.empty()) {
        where = QCoreApplication::translate("Report", "School server: %1")
                    .arg(QString::fromStdString(history::ServerName(server_))) +
                (folders_.empty() ? QString() : QStringLiteral("; ") + where);
    }
    if (!className_.empty()) {
        where += QCoreApplication::translate("Report", "; class %1")
                     .arg(QString::fromStdString(className_));
    }
    folderLabel_->setText(where);
    // Counts are shown only when nothing was skipped; otherwise the reasons, joined by "; ", take
    // their place.
    if (read.skipped.empty()) {
        statusBar()->showMessage(QCoreApplication::translate("Report", "%1 records of %2 %3")
                                     .arg(read.records)
                                     .arg(reports_.size())
                                     .arg(reports_.size() == 1
                                              ? QCoreApplication::translate("Report", "child")
                                              : QCoreApplication::translate("Report", "children")));
    } else {
        QStringList why;
        for (const auto& s : read.skipped) {
            why << QString::fromStdString(s);
        }
        statusBar()->showMessage(QCoreApplication::translate("Report", "Not read: %1")
                                     .arg(why.join(QStringLiteral("; "))));
    }

    // Clearing and refilling the list would otherwise call ShowChild for each row change; the
    // blocker lasts to the end of Reload.
    const QSignalBlocker quiet(children_);
    children_->clear();
    // Row 0 unless the earlier child is found, so a child that is gone gives way to the first;
    // with two equal names the later row wins.
    int select = 0;
    for (const ChildReport& child : reports_) {
        const QString name = QString::fromStdString(child.child);
        // An invalid QVariant means nothing was selected; a child without a name still matches,
        // since its stored name is an empty but valid string.
        if (current.isValid() && current.toString() == name) {
            select = children_->count();
        }
        auto* item = new QListWidgetItem(ShownName(child.child), children_);
        item->setData(ChildRole, name);
        // A child without a name is shown in italics in the disabled text colour, with a tooltip
        // saying why.
        if (child.child.empty()) {
            QFont italic = item->font();
            italic.setItalic(true);
            item->setFont(italic);
            item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            item->setToolTip(
                QCoreApplication::translate("Report", "No name was set in the options"));
        }
    }
    // Removal and the parents' note need a child; printing and PDF stay enabled with no children.
    remove_->setEnabled(!reports_.empty());
    parentsNote_->setEnabled(!reports_.empty());
    classPage_->setHtml(ClassPageHtml(reports_));
    // -1 on an empty list clears the selection, and ShowChild then shows the "no answers" text.
    children_->setCurrentRow(reports_.empty() ? -1 : select);
    ShowChild(children_->currentRow());
}

void ReportWindow::ShowChild(int row) {
    // Any row outside reports_, -1 included, clears the chart and shows the text for an empty
    // folder.
    if (row < 0 || row >= static_cast<int>(reports_.size())) {
        chart_->Show(nullptr);
        details_->setHtml(
            QCoreApplication::translate("Report",
                                        "<p>No answers recorded in this folder yet. The programs "
                                        "record every checked answer once a child works in "
                                        "them.</p>"));
        return;
    }
    const ChildReport& child = reports_[static_cast<std::size_t>(row)];
    // The chart gets a pointer into reports_; the next Reload replaces reports_ and calls
    // ShowChild again.
    chart_->Show(&child);
    details_->setHtml(ChildHtml(child));
}

void ReportWindow::RemoveSelectedChild() {
    const int row = children_->currentRow();
    if (row < 0 || row >= static_cast<int>(reports_.size())) {
        return;
    }
    const ChildReport& child = reports_[static_cast<std::size_t>(row)];
    const QString name = NameInSentence(child.child);
    // Plain text, since the sentence holds a child's name and folder paths, and No is the default,
    // so Enter removes nothing.
    QMessageBox question(
        QMessageBox::Question, QCoreApplication::translate("Report", "Remove records"),
        QCoreApplication::translate("Report", "Remove %1 of %2 from %3? This cannot be undone.")
            .arg(Records(child.problems), name, Folders().join(QStringLiteral(", "))),
        QMessageBox::Yes | QMessageBox::No, this);
    question.setTextFormat(Qt::PlainText);
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes) {
        return;
    }
    std::string serverProblem;
    // The server comes first; 0 when there is no server, and a negative count means the server
    // removed nothing and serverProblem says why.
    const int onServer =
        server_.empty() ? 0 : RemoveOnServer(server_, child.className, child.child, serverProblem);
    // The folders are cleared whatever the server answered. Reload runs before any message, so the
    // list already shows what is left; the messages use only name, removal and serverProblem,
    // taken before it.
    const history::Removal removal = RemoveChildFromFolders(folders_, child.child);
    Reload();
    if (onServer < 0) {
        Warn(this, QCoreApplication::translate("Report", "Remove records"),
             QCoreApplication::translate("Report", "Nothing was removed from the school server: %1")
                 .arg(QString::fromStdString(serverProblem)));
    }
    // 12 records and 1 copy give "Removed 12 records and 1 copy of NAME." with the name as
    // NameInSentence writes it.
    const QString removed =
        QCoreApplication::translate("Report", "Removed %1 and %2 of %3.")
            .arg(Counted(removal.Records(), QT_TRANSLATE_NOOP("Report", "record"),
                         QT_TRANSLATE_NOOP("Report", "records")),
                 Counted(removal.Unlinked(), QT_TRANSLATE_NOOP("Report", "copy"),
                         QT_TRANSLATE_NOOP("Report", "copies")),
                 name);
    // When anything could not be removed, the warning carries the result sentence and each problem
    // on its own line, and the status bar keeps its earlier message.
    if (removal.Problems()) {
        QStringList lines;
        for (const std::string& line : ProblemLines(removal)) {
            lines << QString::fromStdString(line);
        }
        Warn(this, QCoreApplication::translate("Report", "Remove records"),
             removed +
                 QCoreApplication::translate("Report", " Not everything could be removed:\n") +
                 lines.join(QLatin1Char('\n')));
        return;
    }
    statusBar()->showMessage(removed);
}

void ReportWindow::OpenFolder(bool add) {
    // Starts in the last folder of the list, or where the dialog chooses when there are none.
    const QString start = folders_.empty() ? QString() : Folders().constLast();
    const QString folder = QFileDialog::getExistingDirectory(
        this,
        add ? QCoreApplication::translate("Report", "Add a data folder")
            : QCoreApplication::translate("Report", "Open a data folder"),
        start);
    if (folder.isEmpty()) {
        return;
    }
    // Paths are compared as given, so a folder already in the list is not added twice under the
    // same spelling.
    std::vector<Folder> folders = add ? folders_ : std::vector<Folder>{};
    const std::filesystem::path chosen = folder.toStdString();
    if (std::none_of(folders.begin(), folders.end(),
                     [&chosen](const Folder& f) { return f.path == chosen; })) {
        folders.emplace_back(chosen);
    }
    SetFolders(std::move(folders));
}

void ReportWindow::Print() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    Progress progress(this, QCoreApplication::translate("Report", "Printing the report..."),
                      static_cast<int>(reports_.size()));
    // Failed gives a warning with the pages drawn; Printed and Cancelled end in the status bar.
    const PrintOutcome printed = PrintReport(printer, reports_, Folders(), progress.Step());
    if (printed.result == PrintResult::Failed) {
        Warn(this, QCoreApplication::translate("Report", "Print"),
             QCoreApplication::translate("Report",
                                         "The report could not be printed: the printer stopped "
                                         "after %1 pages.")
                 .arg(printed.pages));
        return;
    }
    statusBar()->showMessage(
        printed.result == PrintResult::Printed
            ? QCoreApplication::translate("Report", "Printed %1 pages.").arg(printed.pages)
            : QCoreApplication::translate("Report", "Printing cancelled."));
}

// True only when the file was saved; a cancelled or failed save leaves an earlier file at that
// name as it was.
bool ReportWindow::SavePdf(const QString& file) {
    Progress progress(this, QCoreApplication::translate("Report", "Saving the report as PDF..."),
                      static_cast<int>(reports_.size()));
    const PdfOutcome saved = SaveReportPdf(file, reports_, Folders(), progress.Step());
    // Every result is handled; Failed breaks out to the warning below.
    switch (saved.result) {
        case PdfResult::Saved:
            statusBar()->showMessage(QCoreApplication::translate("Report", "Saved %1 (%2 pages)")
                                         .arg(file)
                                         .arg(saved.pages));
            return true;
        case PdfResult::Cancelled:
            statusBar()->showMessage(
                QCoreApplication::translate("Report", "Not saved: cancelled. %1 is as it was.")
                    .arg(file));
            return false;
        case PdfResult::Failed:
            break;
    }
    statusBar()->showMessage(QCoreApplication::translate("Report", "Not saved: %1").arg(file));
    Warn(this, QCoreApplication::translate("Report", "Save as PDF"),
         QCoreApplication::translate("Report", "%1 could not be written: %2. Nothing was saved.")
             .arg(file, saved.why));
    return false;
}

bool ReportWindow::SaveParentsNote(const QString& file, const std::string& program) {
    // Works on the selected child; false when there is none or the child has no state for the
    // program.
    const int row = children_->currentRow();
    if (row < 0 || row >= static_cast<int>(reports_.size())) {
        return false;
    }
    const ChildReport& child = reports_[static_cast<std::size_t>(row)];
    const ProgramState* state = StateFor(child, program);
    if (state == nullptr) {
        return false;
    }
    // Qualified so the free function in report is called, not this member of the same name.
    const PdfOutcome saved = report::SaveParentsNote(file, child, *state);
    if (saved.result == PdfResult::Saved) {
        statusBar()->showMessage(QCoreApplication::translate("Report", "Saved %1").arg(file));
        return true;
    }
    statusBar()->showMessage(QCoreApplication::translate("Report", "Not saved: %1").arg(file));
    Warn(this, QCoreApplication::translate("Report", "Note for parents"),
         QCoreApplication::translate("Report", "%1 could not be written: %2. Nothing was saved.")
             .arg(file, saved.why));
    return false;
}

void ReportWindow::AskParentsNote() {
    const int row = children_->currentRow();
    if (row < 0 || row >= static_cast<int>(reports_.size())) {
        return;
    }
    const ChildReport& child = reports_[static_cast<std::size_t>(row)];
    QStringList programs;
    for (const ProgramState& state : child.programs) {
        programs << QString::fromStdString(state.program);
    }
    if (programs.isEmpty()) {
        return;
    }
    // True so the one-program path goes on; getItem sets it false when the dialog is cancelled,
    // and its list cannot be edited.
    bool chosen = true;
    const QString program =
        programs.size() == 1
            ? programs.front()
            : QInputDialog::getItem(this, QCoreApplication::translate("Report", "Note for parents"),
                                    QCoreApplication::translate("Report", "Program:"), programs, 0,
                                    false, &chosen);
    if (!chosen) {
        return;
    }
    const QString file = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("Report", "Note for parents"),
        QStringLiteral("note-for-parents-%1.pdf").arg(program.toLower()),
        QStringLiteral("PDF (*.pdf)"));
    // An empty name means the save dialog was cancelled.
    if (!file.isEmpty()) {
        SaveParentsNote(file, program.toStdString());
    }
}

void ReportWindow::AskPdf() {
    const QString file = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("Report", "Save as PDF"),
        QStringLiteral("zotal-report.pdf"), QStringLiteral("PDF (*.pdf)"));
    // An empty name means the save dialog was cancelled; nothing is drawn.
    if (!file.isEmpty()) {
        SavePdf(file);
    }
}

}  // namespace report
