/*
 * Shows a modal box with one OK button, unless a handler set through SetMessageBoxHandler is
 * non-empty; then the handler gets the text and caption and no box appears. Setting an empty
 * function brings the box back.
 */
#include "message_box.h"

#include <QMessageBox>

namespace platform {

namespace {
MessageBoxHandler& Handler() {
    static MessageBoxHandler handler;
    return handler;
}
}  // namespace

void MessageBox(QWidget* owner, const QString& text, const QString& caption) {
    if (Handler()) {
        Handler()(text, caption);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner);
    box.exec();
}

void SetMessageBoxHandler(MessageBoxHandler handler) {
    Handler() = std::move(handler);
}

}  // namespace platform
