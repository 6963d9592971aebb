// What the title window shows, in plain Qt: a maximised window with the six-command menu bar,
// five lines of bold sans text and two of our SVG pictures, on a 640 x 480 stage scaled to the
// window. The start-up measure runs it beside the bare floor, so that the cost of showing this
// much (fonts, text shaping, the menu bar, the SVG renderer) is told apart from the programs'
// own.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>
#include <algorithm>

#include "platform/startup_probe.h"

namespace {

struct Line {
    int x, y, size;
    const char* text;
};
constexpr Line Lines[] = {
    {160, 240, 20, "Column Subtraction with Borrowing"},
    {170, 270, 15, "Write the answer digit by digit, as on paper."},
    {170, 300, 15, "Borrow marks, pictures and worked answers."},
    {170, 330, 15, "Scores, reward pictures and printed worksheets."},
    {100, 400, 10, "Made by Zotal for children and their teachers."},
};

class Title final : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), Qt::white);
        const double scale = std::min(width() / 640.0, height() / 480.0);
        painter.scale(scale, scale);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        for (const Line& line : Lines) {
            font.setPixelSize(line.size);
            painter.setFont(font);
            painter.drawText(QPointF(line.x, line.y + line.size), QString::fromLatin1(line.text));
        }
        QSvgRenderer(QStringLiteral(":/pictures/501.svg"))
            .render(&painter, QRectF(150, 50, 150, 150));
        QSvgRenderer(QStringLiteral(":/pictures/500.svg"))
            .render(&painter, QRectF(400, 50, 150, 150));
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("ZOTAL * Vorplex * Subtraction * V3.00 6/93 "));
    for (const char* command :
         {"&Tutorial", "&Paperwork Print", "Paperwork &Correct", "&Help", "&Options", "&Quit"}) {
        window.menuBar()->addAction(QString::fromLatin1(command));
    }
    window.setCentralWidget(new Title);
    platform::InstallStartupProbe(&window);
    window.showMaximized();
    return QApplication::exec();
}
