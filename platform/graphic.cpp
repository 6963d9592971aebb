#include "graphic.h"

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

void TLabel::Resize() {
    const double width = TextWidth(pen_, text_);
    second_ = {first_.x + static_cast<int>(width + 0.5), first_.y + pen_.size};
}

DrawItem TLabel::Snapshot() const {
    DrawItem item = Drawn(GraphicKind::Label);
    item.text = text_;
    item.textPen = pen_;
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
