/*
 * Keeps font metrics in a map keyed by font, size and style, and keeps rendered texts in a list
 * ordered with the most recently used first, trimmed to a byte budget after each new render.
 * Current reaches the caches through the running application object and answers null when there is
 * none. RenderText draws a text into a transparent image padded by a margin, and Text stores that
 * image and hands it back by reference.
 */
#include "kit_caches.h"

#include <QPainter>
#include <cmath>

#include "application.h"
#include "text_metrics.h"

namespace platform {

namespace {

// Budget counted in image bytes only; the newest text is kept even when it alone is over budget.
constexpr qsizetype KeptTextBytes = 24 * 1024 * 1024;

// Scale is compared exactly, and backColor and opaque are not compared, so pens that differ only
// in those share one image.
bool SameText(const KeptText& kept, const QString& text, const TTextPen& pen, double scale) {
    return kept.text == text && kept.scale == scale && kept.pen.textColor == pen.textColor &&
           kept.pen.font == pen.font && kept.pen.size == pen.size && kept.pen.style == pen.style;
}

}  // namespace

KitCaches* KitCaches::Current() {
    TApplication* app = TApplication::Instance();
    return app != nullptr ? &app->Caches() : nullptr;
}

const QFontMetricsF& KitCaches::Metrics(const TTextPen& pen) {
    // The font, size and style make the metrics; found without making the font again.
    const long long key = (static_cast<long long>(pen.font) << 40) ^
                          (static_cast<long long>(pen.size) << 8) ^ pen.style;
    // Key example: font 7, size 16, style 1 gives (7 << 40) ^ (16 << 8) ^ 1; style bits up to 15
    // stay below bit 8.
    auto it = metrics_.find(key);
    if (it == metrics_.end()) {
        // Metrics are built only on a miss; the returned reference survives later inserts, since
        // an unordered_map rehash moves no elements.
        it = metrics_.emplace(key, QFontMetricsF(FontFor(pen))).first;
    }
    return it->second;
}

const KeptText& KitCaches::Text(const QString& text, const TTextPen& pen, double scale) {
    for (auto it = texts_.begin(); it != texts_.end(); ++it) {
        if (SameText(*it, text, pen, scale)) {
            // Splice moves the hit to the front without copying it, so its address and the
            // returned reference stay the same.
            texts_.splice(texts_.begin(), texts_, it);
            return texts_.front();
        }
    }
    texts_.push_front(RenderText(text, pen, scale));
    qsizetype bytes = 0;
    // Sizes are summed front to back, and the first entry that passes the budget is erased with
    // all entries after it. With entries of 10, 10 and 10 MiB, the third is dropped. A reference
    // from an earlier call may not survive this one.
    for (auto it = texts_.begin(); it != texts_.end(); ++it) {
        bytes += it->image.sizeInBytes();
        if (bytes > KeptTextBytes && it != texts_.begin()) {
            texts_.erase(it, texts_.end());
            break;
        }
    }
    return texts_.front();
}

KeptText RenderText(const QString& text, const TTextPen& pen, double scale) {
    // Margin is 0.3 of the scaled character height, rounded up: size 16 at scale 2 gives ceil(9.6)
    // = 10 pixels on each side, and an image 52 pixels high.
    const int margin = static_cast<int>(std::ceil(0.3 * pen.size * scale));
    const QSize size(static_cast<int>(std::ceil(TextWidth(pen, text) * scale)) + 2 * margin,
                     static_cast<int>(std::ceil(pen.size * scale)) + 2 * margin);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Translating before scaling keeps the margin in pixels while the text is drawn in logical
    // units.
    painter.translate(margin, margin);
    painter.scale(scale, scale);
    painter.setFont(FontFor(pen));
    painter.setPen(pen.textColor.ToQColor());
    painter.drawText(QPointF(0, BaselineOffset(pen)), text);
    painter.end();
    return {text, pen, scale, margin, std::move(image)};
}

}  // namespace platform
