/*
 * Runs a command that may open a modal dialog and works that dialog from a zero-delay timer that
 * fires inside the dialog's own event loop.
 */
#include "modal_dialog.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace zotal::testing {

bool WithModal(const std::function<void()>& action, const std::function<void(QWidget&)>& drive) {
    bool opened = false;
    QObject context;  // a look not yet taken goes with it
    // Because `context` owns the pending call, the call is dropped if no event loop ran it before
    // WithModal returns.
    QTimer::singleShot(0, &context, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        opened = true;
        if (drive) {
            drive(*modal);
            QApplication::processEvents();
        }
        if (QApplication::activeModalWidget() == modal) {
            QTest::keyClick(modal, Qt::Key_Escape);
        }
    });
    action();
    return opened;
}

}  // namespace zotal::testing
