/*
 * Implements the graphic objects' snapshots and keeps a label's box matched to its text. Every
 * setter that changes the text, the pen or the maximum width measures the label again, so a
 * snapshot always holds the current measurements.
 */
#include "graphic.h"

#include <algorithm>

#include "kit_caches.h"
#include "text_metrics.h"

namespace platform {

TLabel::TLabel(int x, int y, std::string_view text) : TGraphic({x, y}, {x, y}) {
    SetText(text);
}

void TLabel::SetText(std::string_view text) {
    SetText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void TLabel::SetText(const QString& text) {
    text_ = text;
    Resize();
}

void TLabel::SetTextPen(const TTextPen& pen) {
    pen_ = pen;
    Resize();
}

void TLabel::SetMaxWidth(int width) {
    maxWidth_ = width;
    Resize();
}

// The reach spans from the leftmost ink (never to the right of the place) to the farther of
// advance and ink. Example: advance 100, ink from -2 to 104, so reach 106; with maxWidth 53 the
// squeeze is 0.5, the width becomes 50 and the ink is narrowed to match. The box height is the pen
// size.
void TLabel::Resize() {
    double width = TextWidth(pen_, text_);
    ink_ = InkRect(pen_, text_);
    squeeze_ = 1.0;
    const double reach = std::max(width, ink_.right()) - std::min(0.0, ink_.left());
    if (maxWidth_ > 0 && reach > maxWidth_) {
        squeeze_ = maxWidth_ / reach;
        width *= squeeze_;
        ink_ = QRectF(ink_.left() * squeeze_, ink_.top(), ink_.width() * squeeze_, ink_.height());
    }
    second_ = {first_.x + static_cast<int>(width + 0.5), first_.y + pen_.size};
}

DrawItem TLabel::Snapshot() const {
    DrawItem item = Drawn(GraphicKind::Label);
    item.text = text_;
    item.textPen = pen_;
    item.ink = ink_.translated(first_.x, first_.y);
    item.squeeze = squeeze_;
    return item;
}

DrawItem TLine::Snapshot() const {
    DrawItem item = Drawn(GraphicKind::Line);
    item.pen = pen_;
    return item;
}

DrawItem TRectangle::Snapshot() const {
    DrawItem item = Drawn(GraphicKind::Rectangle);
    item.pen = pen_;
    item.brush = brush_;
    return item;
}

// Looks in the current kit caches when there are any, otherwise in the bitmap store. An unknown
// number is recorded as 0, and Load(0) always answers false.
bool TBitmap::Load(int number) {
    KitCaches* caches = KitCaches::Current();
    number_ = (caches != nullptr ? caches->Bitmaps().Has(number) : BitmapStore().Has(number))
                  ? number
                  : 0;
    return number_ != 0;
}

DrawItem TBitmap::Snapshot() const {
    DrawItem item = Drawn(GraphicKind::Bitmap);
    item.bitmap = number_;
    return item;
}

}  // namespace platform
