#pragma once

// The help engine: shows a help file's index in a help window owned by the window that asked,
// and closes it when that window no longer needs it. Help files are our own HTML, bundled as
// ":/help/<file>", each translated page beside its English one as "<name>_<language>.<ext>"
// ("zosubh_de.hlp"), shown in the program's language where there is one. The window is titled as
// the file titles itself, is sized for the screen it opens on, and Escape closes it.

#include <QPointer>
#include <QSize>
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

// The help window's size on a screen whose free area is `available`: half its width and three
// quarters of its height, but on a small screen most of it, so that a page still reads as one.
QSize HelpWindowSize(QSize available);

// The page of `file` in `language` where there is one, else `file` itself.
QString HelpFileIn(const QString& file, const QString& language);

// The help window's title: the document's own title, else its first heading, else `file`.
QString HelpTitle(const QTextDocument& document, const QString& file);

}  // namespace platform
