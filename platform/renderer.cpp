#include "renderer.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>
#include <list>

#include "bitmap_store.h"
#include "graphic.h"
#include "text_metrics.h"

namespace platform {

namespace {

QRectF Corners(const DrawItem& item) {
    return QRectF(QPointF(item.first.x, item.first.y), QPointF(item.second.x, item.second.y))
        .normalized();
}

// Qt draws glyphs taller than about 64 pixels as outlines every time, which makes the large
// digits of the work window slow; on screen such a text is rendered once and kept, the most
// recently drawn first, up to a memory budget.
constexpr double LargestCachedGlyph = 48;  // pixels
constexpr qsizetype KeptTextBytes = 24 * 1024 * 1024;

struct KeptText {
    QString text;
    TTextPen pen;
    double scale;
    int margin;
    QImage image;
};

bool SameText(const KeptText& kept, const QString& text, const TTextPen& pen, double scale) {
    return kept.text == text && kept.scale == scale && kept.pen.textColor == pen.textColor &&
           kept.pen.font == pen.font && kept.pen.size == pen.size && kept.pen.style == pen.style;
}

const KeptText& TextImage(const QString& text, const TTextPen& pen, double scale) {
    static std::list<KeptText> kept;
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (SameText(*it, text, pen, scale)) {
            kept.splice(kept.begin(), kept, it);
            return kept.front();
        }
    }
    const int margin = static_cast<int>(std::ceil(0.3 * pen.size * scale));
    const QSize size(static_cast<int>(std::ceil(TextWidth(pen, text) * scale)) + 2 * margin,
                     static_cast<int>(std::ceil(pen.size * scale)) + 2 * margin);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(margin, margin);
    painter.scale(scale, scale);
    painter.setFont(FontFor(pen));
    painter.setPen(pen.textColor.ToQColor());
    painter.drawText(QPointF(0, BaselineOffset(pen)), text);
    painter.end();
    kept.push_front({text, pen, scale, margin, std::move(image)});

    qsizetype bytes = 0;
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        bytes += it->image.sizeInBytes();
        if (bytes > KeptTextBytes && it != kept.begin()) {
            kept.erase(it, kept.end());
            break;
        }
    }
    return kept.front();
}

// Large text on screen from a kept rendering, placed on the nearest whole pixel.
bool DrawKeptText(QPainter& painter, const DrawItem& item) {
    const QTransform transform = painter.worldTransform();
    const double scale = transform.m11();
    const bool onScreen = painter.device() != nullptr &&
                          painter.device()->devType() == QInternal::Image &&
                          transform.type() <= QTransform::TxScale && transform.m22() == scale;
    if (!onScreen || item.textPen.size * scale <= LargestCachedGlyph || item.text.isEmpty()) {
        return false;
    }
    const KeptText& kept = TextImage(item.text, item.textPen, scale);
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
        painter.fillRect(Corners(item), pen.backColor.ToQColor());
    }
    if (DrawKeptText(painter, item)) {
        return;
    }
    painter.setFont(FontFor(pen));
    painter.setPen(pen.textColor.ToQColor());
    painter.drawText(QPointF(item.first.x, item.first.y + BaselineOffset(pen)), item.text);
}

QPen LinePen(const TPen& pen) {
    if (pen.null) {
        return Qt::NoPen;
    }
    QPen result(pen.color.ToQColor(), std::max(1, pen.width));
    result.setCapStyle(Qt::RoundCap);
    return result;
}

}  // namespace

void DrawImageInBands(QPainter& painter, const QPoint& at, const QImage& image,
                      const QRect& source) {
    constexpr int band = 64;  // Qt keeps a copy this short on the calling thread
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
            BitmapStore::Instance().Draw(painter, item.bitmap, Corners(item));
            break;
    }
}

}  // namespace platform
