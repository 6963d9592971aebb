#pragma once

// The teacher's window: the children found in the open folders on the left; on the right the
// chosen child's sessions as a chart, then "What goes wrong", the sessions, levels and modes,
// and the helps. Folders are opened, added and reloaded from the tool bar; the report prints or
// goes to PDF; a child's records can be removed after a confirmation.

#include <QMainWindow>
#include <QStringList>
#include <filesystem>
#include <vector>

#include "child_report.h"
#include "data_folders.h"

class QLabel;
class QListWidget;
class QTextBrowser;
class QAction;

namespace report {

class SessionChartView;

class ReportWindow final : public QMainWindow {
    Q_OBJECT

  public:
    explicit ReportWindow(std::vector<Folder> folders, QWidget* parent = nullptr);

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

  private:
    void ShowChild(int row);
    void OpenFolder(bool add);
    void Print();
    void AskPdf();

    std::vector<Folder> folders_;
    std::vector<ChildReport> reports_;
    QListWidget* children_ = nullptr;
    SessionChartView* chart_ = nullptr;
    QTextBrowser* details_ = nullptr;
    QLabel* folderLabel_ = nullptr;
    QAction* remove_ = nullptr;
};

}  // namespace report
