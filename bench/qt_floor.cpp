// The floor for the start-up measure: the barest Qt Widgets program that opens a maximised
// window and paints it. The programs' start-up is quoted as a ratio to this one.

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "platform/startup_probe.h"

namespace {

class Bare final : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Bare window;
    window.setWindowTitle(QStringLiteral("floor"));
    platform::InstallStartupProbe(&window);
    window.showMaximized();
    return QApplication::exec();
}
