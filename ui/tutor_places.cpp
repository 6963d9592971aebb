#include "tutor_places.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/text_metrics.h"

namespace ui {

namespace {

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view LeadingDigits = "123456789";

QRectF Ink(const platform::TTextPen& pen, std::string_view text) {
    return platform::InkRect(pen,
                             QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

// The first y below `rowAbove` that the digits drawn there do not reach.
int ClearBelow(int rowAbove, const platform::TTextPen& pen) {
    return rowAbove + static_cast<int>(std::ceil(Ink(pen, Digits).bottom()));
}

}  // namespace

zotal::LevelLayout ScreenLayout(const zotal::LevelLayout& level, const platform::TTextPen& digitPen,
                                std::string_view sign) {
    zotal::LevelLayout l = level;
    const int bottom = std::max<int>(level.BottomY, ClearBelow(level.TopY, digitPen));
    l.BottomY = static_cast<int16_t>(bottom);
    if (level.ThirdY > 0) {
        l.ThirdY = static_cast<int16_t>(
            std::max(level.ThirdY + bottom - level.BottomY, ClearBelow(bottom, digitPen)));
    }
    // The sign stands beside its row and follows it down.
    if (level.SignY == level.BottomY) {
        l.SignY = l.BottomY;
    } else if (level.SignY == level.ThirdY) {
        l.SignY = l.ThirdY;
    }

    // The first digit with the least room on its left, in a number of four digits.
    double firstInk = 1e9;
    for (const char digit : LeadingDigits) {
        firstInk = std::min(firstInk, Ink(digitPen, std::string_view(&digit, 1)).left());
    }
    const double signEnd = Ink(digitPen, sign).right();
    const int clearX = static_cast<int>(std::floor(level.NumberX + firstInk - signEnd));
    l.SignX = static_cast<int16_t>(std::min<int>(level.SignX, clearX));
    return l;
}

}  // namespace ui
