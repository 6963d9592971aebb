#pragma once

// Colours, text pens and points that every window of the program shares; they outlive the
// windows. The work window reconfigures the four drill pens each time it is built.

#include <array>

#include "platform/color.h"
#include "platform/pens.h"
#include "platform/point.h"

namespace ui {

struct DrawingResources {
    // In the order they are made: yellow, blue, red, white, black, green, yellow, blue, magenta.
    std::array<platform::TColor, 9> colors{
        platform::TColor(platform::colors::Yellow), platform::TColor(platform::colors::Blue),
        platform::TColor(platform::colors::Red),    platform::TColor(platform::colors::White),
        platform::TColor(platform::colors::Black),  platform::TColor(platform::colors::Green),
        platform::TColor(platform::colors::Yellow), platform::TColor(platform::colors::Blue),
        platform::TColor(platform::colors::Magenta)};

    const platform::TColor& Yellow() const { return colors[0]; }
    const platform::TColor& Blue() const { return colors[1]; }
    const platform::TColor& Red() const { return colors[2]; }
    const platform::TColor& White() const { return colors[3]; }
    const platform::TColor& Black() const { return colors[4]; }
    const platform::TColor& Green() const { return colors[5]; }
    const platform::TColor& SecondYellow() const { return colors[6]; }
    const platform::TColor& SecondBlue() const { return colors[7]; }
    const platform::TColor& Magenta() const { return colors[8]; }

    platform::TTextPen DigitPen;
    platform::TTextPen CorrectPen;
    platform::TTextPen MarkPen;
    platform::TTextPen ChoicePen;
    platform::TTextPen WorksheetPen;

    // First corners of the three reward pictures; each is 50 units square. They stand below
    // the place-value pictures and the Standard Test choices, which reach down to y 290.
    std::array<platform::TPoint, 3> GradeCorners{
        platform::TPoint(400, 290), platform::TPoint(450, 290), platform::TPoint(500, 290)};
    platform::TPoint WorkPoint;
};

}  // namespace ui
