#pragma once

// What the kit keeps from one paint to the next: font metrics, large texts and pictures
// rendered once. They hold Qt GUI objects, so they belong to the running application object and
// go with it: nothing outlives Qt's GUI, and nothing carries over to the next application
// object. Without one (a bare window in a benchmark or test) nothing is kept.

#include <QFontMetricsF>
#include <QImage>
#include <QString>
#include <list>
#include <unordered_map>

#include "bitmap_store.h"
#include "pens.h"

namespace platform {

// A text rendered once at one scale, with room around it for the ink that overhangs its box.
struct KeptText {
    QString text;
    TTextPen pen;
    double scale;
    int margin;
    QImage image;
};

class KitCaches {
  public:
    // The running application's caches, or null.
    static KitCaches* Current();

    const QFontMetricsF& Metrics(const TTextPen& pen);
    // The most recently drawn first, up to a memory budget.
    const KeptText& Text(const QString& text, const TTextPen& pen, double scale);
    BitmapStore& Bitmaps() { return bitmaps_; }

  private:
    std::unordered_map<long long, QFontMetricsF> metrics_;
    std::list<KeptText> texts_;
    BitmapStore bitmaps_;
};

// Renders `text` in `pen` at `scale` with a margin for overhanging ink.
KeptText RenderText(const QString& text, const TTextPen& pen, double scale);

}  // namespace platform
