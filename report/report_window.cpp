#include "report_window.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "data_folders.h"
#include "report_document.h"
#include "session_chart.h"

namespace report {

ReportWindow::ReportWindow(std::vector<Folder> folders, QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Zotal report"));
    resize(1100, 800);

    QToolBar* tools = addToolBar(QStringLiteral("Report"));
    tools->setObjectName(QStringLiteral("tools"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(tools->addAction(QStringLiteral("&Open folder...")), &QAction::triggered, this,
            [this] { OpenFolder(false); });
    connect(tools->addAction(QStringLiteral("&Add folder...")), &QAction::triggered, this,
            [this] { OpenFolder(true); });
    QAction* reload = tools->addAction(QStringLiteral("Re&load"));
    reload->setShortcut(QKeySequence::Refresh);
    connect(reload, &QAction::triggered, this, &ReportWindow::Reload);
    tools->addSeparator();
    QAction* print = tools->addAction(QStringLiteral("&Print..."));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(print, &QAction::triggered, this, &ReportWindow::Print);
    QAction* pdf = tools->addAction(QStringLiteral("Save as P&DF..."));
    pdf->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(pdf, &QAction::triggered, this, &ReportWindow::AskPdf);
    tools->addSeparator();
    remove_ = tools->addAction(QStringLiteral("&Remove child's records..."));
    connect(remove_, &QAction::triggered, this, &ReportWindow::RemoveSelectedChild);

    auto* split = new QSplitter(this);
    children_ = new QListWidget(split);
    children_->setObjectName(QStringLiteral("children"));
    auto* page = new QWidget(split);
    auto* layout = new QVBoxLayout(page);
    folderLabel_ = new QLabel(page);
    folderLabel_->setWordWrap(true);
    chart_ = new QChartView(page);
    chart_->setObjectName(QStringLiteral("sessionChart"));
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setMinimumHeight(300);
    details_ = new QTextBrowser(page);
    details_->setObjectName(QStringLiteral("details"));
    layout->addWidget(folderLabel_);
    layout->addWidget(chart_, 1);
    layout->addWidget(details_, 1);
    split->addWidget(children_);
    split->addWidget(page);
    split->setStretchFactor(1, 1);
    split->setSizes({200, 900});
    setCentralWidget(split);

    connect(children_, &QListWidget::currentRowChanged, this, &ReportWindow::ShowChild);
    SetFolders(std::move(folders));
}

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
    const QString current = children_->currentItem() ? children_->currentItem()->text() : QString();
    const history::History read = ReadFolders(folders_);
    reports_ = BuildReports(read.records);

    folderLabel_->setText(
        (folders_.size() == 1 ? QStringLiteral("Folder: %1") : QStringLiteral("Folders: %1"))
            .arg(Folders().join(QStringLiteral(", "))));
    if (read.skipped.empty()) {
        statusBar()->showMessage(
            QStringLiteral("%1 records of %2 %3")
                .arg(read.records.size())
                .arg(reports_.size())
                .arg(reports_.size() == 1 ? QStringLiteral("child") : QStringLiteral("children")));
    } else {
        QStringList why;
        for (const auto& s : read.skipped) {
            why << QString::fromStdString(s);
        }
        statusBar()->showMessage(
            QStringLiteral("Not read: %1").arg(why.join(QStringLiteral("; "))));
    }

    const QSignalBlocker quiet(children_);
    children_->clear();
    int select = 0;
    for (const ChildReport& child : reports_) {
        const QString name = QString::fromStdString(DisplayName(child.child));
        if (name == current) {
            select = children_->count();
        }
        children_->addItem(name);
    }
    remove_->setEnabled(!reports_.empty());
    children_->setCurrentRow(reports_.empty() ? -1 : select);
    ShowChild(children_->currentRow());
}

void ReportWindow::ShowChild(int row) {
    // The view gives up the chart it is handed a replacement for.
    const std::unique_ptr<QChart> old(chart_->chart());
    if (row < 0 || row >= static_cast<int>(reports_.size())) {
        chart_->setChart(new QChart);
        details_->setHtml(
            QStringLiteral("<p>No answers recorded in this folder yet. The programs record "
                           "every checked answer once a child works in them.</p>"));
    } else {
        const ChildReport& child = reports_[static_cast<std::size_t>(row)];
        chart_->setChart(NewSessionChart(child));
        details_->setHtml(ChildHtml(child));
    }
}

void ReportWindow::RemoveSelectedChild() {
    const int row = children_->currentRow();
    if (row < 0 || row >= static_cast<int>(reports_.size())) {
        return;
    }
    const ChildReport& child = reports_[static_cast<std::size_t>(row)];
    const QString name = QString::fromStdString(DisplayName(child.child));
    // Plain text: a child's name is shown as typed, never taken for formatting.
    QMessageBox question(
        QMessageBox::Question, QStringLiteral("Remove records"),
        QStringLiteral("Remove all %1 records of %2 from %3? This cannot be undone.")
            .arg(child.problems)
            .arg(name, Folders().join(QStringLiteral(", "))),
        QMessageBox::Yes | QMessageBox::No, this);
    question.setTextFormat(Qt::PlainText);
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes) {
        return;
    }
    const history::Removal removal = RemoveChildFromFolders(folders_, child.child);
    Reload();
    const QString removed = QStringLiteral("Removed %1 records and %2 copies of %3.")
                                .arg(removal.Records())
                                .arg(removal.Unlinked())
                                .arg(name);
    if (removal.Problems()) {
        QStringList lines;
        for (const std::string& line : ProblemLines(removal)) {
            lines << QString::fromStdString(line);
        }
        QMessageBox warning(QMessageBox::Warning, QStringLiteral("Remove records"),
                            removed + QStringLiteral(" Not everything could be removed:\n") +
                                lines.join(QLatin1Char('\n')),
                            QMessageBox::Ok, this);
        warning.setTextFormat(Qt::PlainText);
        warning.exec();
        return;
    }
    statusBar()->showMessage(removed);
}

void ReportWindow::OpenFolder(bool add) {
    const QString start = folders_.empty() ? QString() : Folders().constLast();
    const QString folder = QFileDialog::getExistingDirectory(
        this, add ? QStringLiteral("Add a data folder") : QStringLiteral("Open a data folder"),
        start);
    if (folder.isEmpty()) {
        return;
    }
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
    PrintReport(printer, reports_, Folders());
}

bool ReportWindow::SavePdf(const QString& file) {
    // QPdfWriter says nothing of a file it cannot make.
    if (QFile probe(file); !probe.open(QIODevice::WriteOnly)) {
        return false;
    }
    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(QStringLiteral("Zotal report"));
    PrintReport(writer, reports_, Folders());
    return true;
}

void ReportWindow::AskPdf() {
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Save as PDF"),
                                                      QStringLiteral("zotal-report.pdf"),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (file.isEmpty()) {
        return;
    }
    if (!SavePdf(file)) {
        QMessageBox::warning(this, QStringLiteral("Save as PDF"),
                             QStringLiteral("%1 could not be written.").arg(file));
        return;
    }
    statusBar()->showMessage(QStringLiteral("Saved %1").arg(file));
}

}  // namespace report
