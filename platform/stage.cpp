#include "stage.h"

#include <QCheckBox>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

void SetFontSize(QWidget& widget, int pixels) {
    QFont font = widget.font();
    if (font.pixelSize() != pixels) {
        font.setPixelSize(pixels);
        widget.setFont(font);
    }
}

}  // namespace

void Stage::Place(QWidget* widget, QRect rect) {
    placements_.push_back({widget, rect});
    Apply();
}

void Stage::Fit(QSize area) {
    scale_ = std::min(area.width() / double(reference_.width()),
                      area.height() / double(reference_.height()));
    if (scale_ <= 0) {
        scale_ = 1.0;
    }
    offset_ = QPointF((area.width() - reference_.width() * scale_) / 2.0,
                      (area.height() - reference_.height() * scale_) / 2.0);
    Apply();
}

void Stage::FitScaled(double scale) {
    scale_ = scale > 0 ? scale : 1.0;
    offset_ = {};
    Apply();
}

QRectF Stage::ToDevice(const QRectF& reference) const {
    return QRectF(offset_.x() + reference.x() * scale_, offset_.y() + reference.y() * scale_,
                  reference.width() * scale_, reference.height() * scale_);
}

void Stage::Apply() {
    const int fontSize =
        std::max(MinimumFontSize, static_cast<int>(std::lround(ControlFontSize * scale_)));
    for (const Placement& p : placements_) {
        if (p.widget.isNull()) {
            continue;
        }
        const QRect rect = ToDevice(p.rect).toRect();
        SetFontSize(*p.widget, fontSize);
        // A radio button or check box keeps to its place, inside the frame that groups it, and
        // is never cut short of its text: where the text would not fit, it is set smaller.
        if (qobject_cast<QRadioButton*>(p.widget) || qobject_cast<QCheckBox*>(p.widget)) {
            for (int size = fontSize - 1;
                 size >= SmallestFitSize && p.widget->sizeHint().width() > rect.width(); --size) {
                SetFontSize(*p.widget, size);
            }
        }
        p.widget->setGeometry(rect);
    }
}

}  // namespace platform
