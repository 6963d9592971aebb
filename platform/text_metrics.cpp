#include "text_metrics.h"

#include <QFontMetricsF>

#include "kit_caches.h"

namespace platform {

namespace {

QString FamilyFor(int font) {
    switch (font) {
        case fonts::FixedPitch:
            // School digits: a plain zero (not a dotted or slashed one) and a one with its
            // flag and foot, heavy in bold; the same width per character as before, so the
            // columns stay where they were.
            return QStringLiteral("Nimbus Mono PS");
        case fonts::Script:
            return QStringLiteral("Z003");
        default:
            return QStringLiteral("DejaVu Sans");
    }
}

}  // namespace

QFont FontFor(const TTextPen& pen) {
    QFont font(FamilyFor(pen.font));
    if (pen.font == fonts::FixedPitch) {
        font.setStyleHint(QFont::Monospace);
        font.setFixedPitch(true);
    } else if (pen.font == fonts::Script) {
        font.setStyleHint(QFont::Cursive);
    } else {
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPixelSize(std::max(1, pen.size));
    font.setBold((pen.style & styles::Bold) != 0);
    font.setItalic((pen.style & styles::Italic) != 0);
    font.setStrikeOut((pen.style & styles::StrikeOut) != 0);
    font.setUnderline((pen.style & styles::Underline) != 0);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double TextWidth(const TTextPen& pen, const QString& text) {
    // Widths are asked for on every re-text: the metrics of a pen are worth keeping.
    if (KitCaches* caches = KitCaches::Current()) {
        return caches->Metrics(pen).horizontalAdvance(text);
    }
    return QFontMetricsF(FontFor(pen)).horizontalAdvance(text);
}

QRectF InkRect(const TTextPen& pen, const QString& text) {
    QRectF ink;
    if (KitCaches* caches = KitCaches::Current()) {
        ink = caches->Metrics(pen).tightBoundingRect(text);
    } else {
        ink = QFontMetricsF(FontFor(pen)).tightBoundingRect(text);
    }
    return ink.isEmpty() ? QRectF() : ink.translated(0, BaselineOffset(pen));
}

double BaselineOffset(const TTextPen& pen) {
    return 0.8 * pen.size;
}

}  // namespace platform
