#pragma once

// Fonts behind the kit's font numbers, and how a label's text is measured and placed.
// A pen's size is the character height in logical units: the label's box is that high, the
// font's em is that size, and the baseline sits at 80 % of it, so digits fill the box.

#include <QFont>
#include <QRectF>
#include <QString>

#include "pens.h"

namespace platform {

QFont FontFor(const TTextPen& pen);
double TextWidth(const TTextPen& pen, const QString& text);
double BaselineOffset(const TTextPen& pen);
// Where the text's glyphs put ink, relative to the top-left corner of its box. A script face
// reaches past its advance (the dot and tail of a slanted i) and below its box (a y's tail).
QRectF InkRect(const TTextPen& pen, const QString& text);

}  // namespace platform
