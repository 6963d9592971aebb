#pragma once

class QImage;
class QPainter;
class QPoint;
class QRect;
class QRectF;

namespace platform {

struct DrawItem;

// Paints one recorded draw; the painter maps logical units to the device.
void Render(QPainter& painter, const DrawItem& item);

// What a label covers, in logical units: its box and its ink, the ink widened by `inkMargin`.
// An opaque label paints its background over all of it, so no glyph stands on the window.
QRectF LabelArea(const DrawItem& item, double inkMargin);

// Copies `source` of `image` to `at`, unscaled, in bands of a few lines: Qt hands a taller
// copy to helper threads, and waiting for them costs more than the copy on a busy machine.
void DrawImageInBands(QPainter& painter, const QPoint& at, const QImage& image,
                      const QRect& source);

}  // namespace platform
