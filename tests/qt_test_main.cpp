// The main of the window test suites: a QApplication on the offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/gwindow.h"

int main(int argc, char** argv) {
    // Also while CTest lists the tests, which it does without the test's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // No window test prints on a printer of the machine it runs on: the print client's server
    // is a socket where none answers (a test may start a print service of its own), and
    // PRINTER and LPDEST, which would name a destination, are cleared.
    qputenv("CUPS_SERVER", QByteArray("/nonexistent/zotal-no-print-service.sock"));
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    QApplication app(argc, argv);
    // The tests look at every draw a kit window makes, not only at what it keeps to paint again.
    platform::TGWindow::KeepDrawLogs(true);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
