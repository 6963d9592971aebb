// The main of the window test suites: a QApplication on the offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/gwindow.h"

int main(int argc, char** argv) {
    // Also while CTest lists the tests, which it does without the test's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // The tests look at every draw a window makes, not only at what it keeps to paint again.
    platform::TGWindow::KeepDrawLogs(true);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
