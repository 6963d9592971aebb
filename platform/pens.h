#pragma once

// Brushes, line pens and text pens. All are values: whoever is given one keeps a copy.

#include "color.h"

namespace platform {

struct TBrush {
    TColor color{colors::White};
    bool null = false;  // draws nothing

    TBrush() = default;
    explicit TBrush(TColor c) : color(c) {}
    void SetColor(TColor c) { color = c; }
    friend bool operator==(const TBrush&, const TBrush&) = default;
};

struct TPen {
    TColor color{colors::Black};
    int width = 1;
    bool null = false;  // no outline

    TPen() = default;
    TPen(TColor c, int w) : color(c), width(w) {}
    void SetColor(TColor c) { color = c; }
    void SetWidth(int w) { width = w; }
    friend bool operator==(const TPen&, const TPen&) = default;
};

namespace fonts {
inline constexpr int System = 0;
inline constexpr int FixedPitch = 4;  // modern family
inline constexpr int Sans = 7;        // swiss family
inline constexpr int Script = 10;
}  // namespace fonts

namespace styles {
inline constexpr int Bold = 1;
inline constexpr int Italic = 2;
inline constexpr int StrikeOut = 4;
inline constexpr int Underline = 8;
}  // namespace styles

// How text is written: colours, font number, character height in logical units, style bits and
// whether the background colour is painted behind the text.
struct TTextPen {
    TColor textColor{colors::Black};
    TColor backColor{colors::White};
    int font = fonts::System;
    int size = 16;
    int style = 0;
    bool opaque = true;

    void SetTextColor(TColor c) { textColor = c; }
    void SetBackColor(TColor c) { backColor = c; }
    void SetFont(int index) { font = index; }
    void SetSize(int height) { size = height; }
    void SetStyle(int bits) { style = bits; }
    void SetOpaque(bool on) { opaque = on; }
    friend bool operator==(const TTextPen&, const TTextPen&) = default;
};

}  // namespace platform
