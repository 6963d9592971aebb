/*
 * A proxy over a named base style that changes three things and passes everything else through.
 * The focus rectangle is drawn as a solid two-pixel frame in the text colour. A focused push
 * button gets the same frame, inset by four pixels, on top of what the base style drew. The
 * toolbar extension icon is built from chevrons drawn at 16 and 32 pixels rather than taken from
 * the base style.
 */
#include "kit_style.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QStyleOption>
#include <QWidget>

namespace platform {

namespace {

// "»" in a square of `size` pixels.
QPixmap Chevrons(int size, const QColor& color) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Coordinates are on a 16-step grid: at size 32 one unit is 2 pixels, the pen is 3 pixels
    // wide, and the arrowheads span x 8 to 14 and 18 to 24.
    const double unit = size / 16.0;
    painter.setPen(QPen(color, 1.5 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Two arrowheads with left edges at 4 and 9, each 3 units wide, pointing right at the vertical
    // middle, 8.
    for (const double left : {4.0, 9.0}) {
        painter.drawPolyline(QPolygonF{QPointF(left * unit, 4 * unit),
                                       QPointF((left + 3) * unit, 8 * unit),
                                       QPointF(left * unit, 12 * unit)});
    }
    return pixmap;
}

// A frame two pixels wide in the text's colour, inside `rect`.
void FocusFrame(QPainter& painter, const QRect& rect, const QColor& color) {
    // Saving and restoring leaves the caller's painter pen, brush and hints as they were.
    painter.save();
    // Without antialiasing, the 2-pixel pen, centred one pixel inside each edge, fills exactly the
    // outer two pixel rows and columns within the rectangle.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(color, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(1, 1, -1, -1));
    painter.restore();
}

}  // namespace

void KitStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        FocusFrame(*painter, option->rect, option->palette.color(QPalette::WindowText));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void KitStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const {
    // The base style paints the button first, so the frame lies on top of it.
    QProxyStyle::drawControl(element, option, painter, widget);
    // A push button shows the keyboard's place by a frame round its text.
    if (element == CE_PushButton && (option->state & State_HasFocus) != 0) {
        FocusFrame(*painter, option->rect.adjusted(4, 4, -4, -4),
                   option->palette.color(QPalette::ButtonText));
    }
}

KitStyle::KitStyle(const QString& base) : QProxyStyle(base) {}

QIcon KitStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                             const QWidget* widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton) {
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    // The colour comes from the widget's palette, or from the application's when no widget is
    // given.
    const QColor color = (widget != nullptr ? widget->palette() : QApplication::palette())
                             .color(QPalette::ButtonText);
    QIcon chevrons;
    // Two sizes let QIcon pick the closer one for the size requested.
    chevrons.addPixmap(Chevrons(16, color));
    chevrons.addPixmap(Chevrons(32, color));
    return chevrons;
}

}  // namespace platform
