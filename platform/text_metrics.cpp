#include "text_metrics.h"

#include <QFontMetricsF>
#include <unordered_map>

namespace platform {

namespace {

QString FamilyFor(int font) {
    switch (font) {
        case fonts::FixedPitch:
            return QStringLiteral("DejaVu Sans Mono");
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
    // Widths are asked for on every re-text; the metrics of a pen are worth keeping, found
    // without making its font again (the font, size and style make it).
    static std::unordered_map<long long, QFontMetricsF> cache;
    const long long key = (static_cast<long long>(pen.font) << 40) ^
                          (static_cast<long long>(pen.size) << 8) ^ pen.style;
    auto it = cache.find(key);
    if (it == cache.end()) {
        it = cache.emplace(key, QFontMetricsF(FontFor(pen))).first;
    }
    return it->second.horizontalAdvance(text);
}

double BaselineOffset(const TTextPen& pen) {
    return 0.8 * pen.size;
}

}  // namespace platform
