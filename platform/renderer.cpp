/*
 * Paints one recorded draw item through a painter that already maps logical units to the device,
 * choosing the path by the item's kind. A label first gets its background when opaque, over the
 * area from LabelArea. Large text at its natural width may then come from a rendering kept by the
 * current KitCaches; all other text is drawn with the pen's font, squeezed sideways. Lines and
 * rectangles share one pen rule, bitmaps come from the caches' store or the process-wide
 * BitmapStore, and DrawImageInBands copies images a few lines at a time.
 */
#include "renderer.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

#include "graphic.h"
#include "kit_caches.h"
#include "text_metrics.h"

namespace platform {

namespace {

// Normalizing keeps the size positive when the second corner lies above or left of the first:
// first (10,20) and second (4,5) give the rectangle at (4,5), 6 wide and 15 high.
QRectF Corners(const DrawItem& item) {
    return QRectF(QPointF(item.first.x, item.first.y), QPointF(item.second.x, item.second.y))
        .normalized();
}

// Qt draws glyphs taller than about 64 pixels as outlines every time, which makes the large
// digits of the work window slow; on screen such a text is rendered once and kept.
constexpr double LargestCachedGlyph = 48;  // pixels

// Large text on screen from a kept rendering, placed on the nearest whole pixel.
bool DrawKeptText(QPainter& painter, const DrawItem& item) {
    // Only a QImage target with a pure scale, equal on both axes, can take the kept rendering
    // unscaled.
    const QTransform transform = painter.worldTransform();
    const double scale = transform.m11();
    const bool onScreen = painter.device() != nullptr &&
                          painter.device()->devType() == QInternal::Image &&
                          transform.type() <= QTransform::TxScale && transform.m22() == scale;
    KitCaches* caches = KitCaches::Current();
    // Text must exceed 48 device pixels: pen size 20 at scale 3 gives 60 and is kept, while at
    // scale 2 it gives 40 and is drawn directly.
    if (caches == nullptr || !onScreen || item.textPen.size * scale <= LargestCachedGlyph ||
        item.text.isEmpty()) {
        return false;
    }
    const KeptText& kept = caches->Text(item.text, item.textPen, scale);
    // The anchor is mapped to device pixels before the transform is reset; the kept margin moves
    // the image up and left so its padding does not shift the glyphs.
    const QPointF at = transform.map(QPointF(item.first.x, item.first.y));
    painter.save();
    painter.resetTransform();
    DrawImageInBands(painter,
                     QPoint(static_cast<int>(std::lround(at.x())) - kept.margin,
                            static_cast<int>(std::lround(at.y())) - kept.margin),
                     kept.image, kept.image.rect());
    painter.restore();
    return true;
}

void RenderLabel(QPainter& painter, const DrawItem& item) {
    const TTextPen& pen = item.textPen;
    if (pen.opaque) {
        // A device pixel more round the ink, for its antialiased edge.
        const double scale = painter.worldTransform().m11();
        // One device pixel in logical units: scale 4 gives 0.25; a scale of zero or less falls
        // back to 1.
        const double pixel = scale > 0 ? 1.0 / scale : 1.0;
        painter.fillRect(LabelArea(item, pixel), pen.backColor.ToQColor());
    }
    // The kept rendering has no horizontal squeeze, so only unsqueezed text may use it.
    if (item.squeeze == 1.0 && DrawKeptText(painter, item)) {
        return;
    }
    painter.save();
    // Translating before scaling squeezes the text toward its own left edge, not the origin.
    painter.translate(item.first.x, item.first.y);
    painter.scale(item.squeeze, 1.0);
    painter.setFont(FontFor(pen));
    painter.setPen(pen.textColor.ToQColor());
    painter.drawText(QPointF(0, BaselineOffset(pen)), item.text);
    painter.restore();
}

QPen LinePen(const TPen& pen) {
    if (pen.null) {
        return Qt::NoPen;
    }
    // A width of 0 would be Qt's cosmetic one-pixel pen; at least 1 logical unit makes the line
    // scale with the page.
    QPen result(pen.color.ToQColor(), std::max(1, pen.width));
    result.setCapStyle(Qt::RoundCap);
    return result;
}

}  // namespace

QRectF LabelArea(const DrawItem& item, double inkMargin) {
    const QRectF box = Corners(item);
    // Text without ink, such as blanks, covers just its box.
    if (item.ink.isEmpty()) {
        return box;
    }
    return box.united(item.ink.adjusted(-inkMargin, -inkMargin, inkMargin, inkMargin));
}

void DrawImageInBands(QPainter& painter, const QPoint& at, const QImage& image,
                      const QRect& source) {
    constexpr int band = 64;  // Qt keeps a copy this short on the calling thread
    // The last band takes what remains: a source 150 lines high goes as 64, 64 and 22.
    for (int y = source.top(); y <= source.bottom(); y += band) {
        const QRect part(source.left(), y, source.width(), std::min(band, source.bottom() - y + 1));
        painter.drawImage(at + QPoint(0, y - source.top()), image, part);
    }
}

void Render(QPainter& painter, const DrawItem& item) {
    switch (item.kind) {
        case GraphicKind::Label:
            RenderLabel(painter, item);
            break;
        case GraphicKind::Line:
            painter.setPen(LinePen(item.pen));
            painter.drawLine(QPointF(item.first.x, item.first.y),
                             QPointF(item.second.x, item.second.y));
            break;
        case GraphicKind::Rectangle:
            painter.setPen(LinePen(item.pen));
            painter.setBrush(item.brush.null ? QBrush(Qt::NoBrush)
                                             : QBrush(item.brush.color.ToQColor()));
            painter.drawRect(Corners(item));
            break;
        case GraphicKind::Bitmap:
            if (KitCaches* caches = KitCaches::Current()) {
                caches->Bitmaps().Draw(painter, item.bitmap, Corners(item));
            } else {
                BitmapStore().Draw(painter, item.bitmap, Corners(item));
            }
            break;
    }
}

}  // namespace platform
