/*
 * Looks the kit's colour number up in a fixed eight-entry RGB palette; the range check keeps a
 * negative or too-large number from reading past the array.
 */
#include "color.h"

#include <array>

namespace platform {

QColor TColor::ToQColor() const {
    static constexpr std::array<QRgb, 8> palette{
        qRgb(0, 0, 0),   qRgb(255, 255, 255), qRgb(255, 0, 0),   qRgb(0, 255, 0),
        qRgb(0, 0, 255), qRgb(0, 255, 255),   qRgb(255, 0, 255), qRgb(255, 255, 0),
    };
    if (index_ < 0 || index_ >= static_cast<int>(palette.size())) {
        return QColor(palette[0]);
    }
    return QColor(palette[static_cast<std::size_t>(index_)]);
}

}  // namespace platform
