#pragma once

// The help engine: shows a help file's index in a help window owned by the window that asked,
// and closes it when that window no longer needs it. Help files are our own HTML, bundled as
// ":/help/<file>".

#include <QPointer>
#include <QString>

#include <QTextBrowser>
class QWidget;

namespace platform {

class HelpEngine {
  public:
    static HelpEngine& Instance();

    // False when the help file is missing (a message says so).
    bool ShowIndex(QWidget* owner, const QString& file);
    void Quit(QWidget* owner);
    QTextBrowser* Window() const { return window_; }

  private:
    QPointer<QTextBrowser> window_;
    QPointer<QWidget> owner_;
};

}  // namespace platform
