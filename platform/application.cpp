/*
 * Runs the kit's application: TApplication records itself as the current instance and filters
 * every event of the Qt application, turning key presses in kit windows into commands through the
 * key table in force. Run calls InitInstance, which asks the subclass for a main window, hooks
 * QuitOnClose onto it so its closing ends the loop, installs the startup probe on its client and
 * creates it; without a main window Run returns 1 and never enters the loop. Keys pass through
 * untouched while HoldKeys is in force, while a modal widget is active, or when no table is set.
 */
#include "application.h"

#include <QApplication>
#include <QKeyEvent>

#include "gwindow.h"
#include "startup_probe.h"

namespace platform {

namespace {

// Set by the constructor and cleared by the destructor; Instance answers null outside that span.
TApplication* current = nullptr;

// Main window closed: the message loop ends.
class QuitOnClose final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Returning false passes the close on to the window itself.
        if (event->type() == QEvent::Close && event->isAccepted()) {
            QCoreApplication::quit();
        }
        return false;
    }
};

TGWindow* KitWindowOf(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // A key belongs to the top-level window of the widget that received it, and only when that
    // window is a TGWindow.
    return widget == nullptr ? nullptr : qobject_cast<TGWindow*>(widget->window());
}

QString KeyName(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QStringLiteral("Enter");
        case Qt::Key_Backspace:
            return QStringLiteral("Backspace");
        case Qt::Key_Escape:
            return QStringLiteral("Escape");
        case Qt::Key_Tab:
            return QStringLiteral("Tab");
        default:
            // Other keys match by the text they type, so a letter binding follows Shift and the
            // keyboard layout; a key that types nothing gives an empty name and matches no
            // binding.
            return event.text();
    }
}

}  // namespace

TApplication::TApplication(std::string name)
    : name_(std::move(name)), caches_(std::make_unique<KitCaches>()) {
    current = this;
    qApp->installEventFilter(this);
}

TApplication::~TApplication() {
    qApp->removeEventFilter(this);
    current = nullptr;
}

TApplication* TApplication::Instance() {
    return current;
}

int TApplication::Run() {
    InitInstance();
    if (!mainWindow_) {
        return 1;
    }
    return QApplication::exec();
}

void TApplication::InitInstance() {
    InitMainWindow();
    if (mainWindow_) {
        mainWindow_->installEventFilter(new QuitOnClose(mainWindow_.get()));
        InstallStartupProbe(mainWindow_->Client());
        mainWindow_->Create();
    }
}

void TApplication::SetMainWindow(std::unique_ptr<TGWindow> window) {
    mainWindow_ = std::move(window);
}

int TApplication::CommandFor(const KeyTable& table, const QKeyEvent& event) {
    if ((event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return 0;  // Alt and Ctrl keys belong to menus and mnemonics
    }
    const std::string key = KeyName(event).toStdString();
    if (key.empty()) {
        return 0;
    }
    for (const KeyBinding& binding : table) {
        if (binding.key == key) {
            return binding.command;
        }
    }
    return 0;
}

bool TApplication::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || keyTable_ == nullptr || keysHeld_ > 0 ||
        QApplication::activeModalWidget() != nullptr) {
        return false;
    }
    TGWindow* window = KitWindowOf(watched);
    if (window == nullptr) {
        return false;
    }
    const int command = CommandFor(*keyTable_, static_cast<const QKeyEvent&>(*event));
    if (command == 0) {
        return false;
    }
    // Returning true consumes the key, so no control sees it.
    window->Command(command);
    return true;
}

}  // namespace platform
