#pragma once

// The teacher's window, in two tabs. "Child": the children found in the open folders (and on the
// school server, when there is one) on the left; on the right the chosen child's sessions as a
// chart, then where the child stands with what to do, "What goes wrong", the sessions, levels and
// modes, and the helps. "Class": the class at a glance (class_page.h). Folders are opened, added
// and reloaded from the tool bar; the report prints or goes to PDF; a child's records can be
// removed after a confirmation.

#include <QMainWindow>
#include <QStringList>
#include <filesystem>
#include <vector>

#include "child_report.h"
#include "data_folders.h"
#include "server_source.h"

class QLabel;
class QListWidget;
class QTextBrowser;
class QAction;
class QTabWidget;

namespace report {

class SessionChartView;

class ReportWindow final : public QMainWindow {
    Q_OBJECT

  public:
    explicit ReportWindow(std::vector<Folder> folders, QWidget* parent = nullptr);
    explicit ReportWindow(ReportSource source, QWidget* parent = nullptr);

    void SetFolders(std::vector<Folder> folders);
    void Reload();
    const std::vector<ChildReport>& Reports() const { return reports_; }
    QStringList Folders() const;

    // Asks, then removes the selected child's records and copies from every open folder.
    void RemoveSelectedChild();
    // Saves the whole report as PDF with progress and Cancel on a long save, and says how it
    // went: "Saved" in the status bar only for a whole file, else a message why. False when
    // nothing was saved.
    bool SavePdf(const QString& file);
    // Saves the note for the parents of the selected child about `program` (parents_note.h), and
    // says how it went. False when nothing was saved.
    bool SaveParentsNote(const QString& file, const std::string& program);

  private:
    void ShowChild(int row);
    void OpenFolder(bool add);
    void Print();
    void AskPdf();
    void AskParentsNote();

    std::vector<Folder> folders_;
    std::string server_;  // empty: none
    std::string className_;
    std::vector<ChildReport> reports_;
    QListWidget* children_ = nullptr;
    SessionChartView* chart_ = nullptr;
    QTextBrowser* details_ = nullptr;
    QTextBrowser* classPage_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QAction* parentsNote_ = nullptr;
    QLabel* folderLabel_ = nullptr;
    QAction* remove_ = nullptr;
};

}  // namespace report
