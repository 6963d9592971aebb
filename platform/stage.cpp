#include "stage.h"

#include <QCheckBox>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace platform {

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
    const int fontSize = std::max(6, static_cast<int>(std::lround(ControlFontSize * scale_)));
    for (const Placement& p : placements_) {
        if (p.widget.isNull()) {
            continue;
        }
        QFont font = p.widget->font();
        if (font.pixelSize() != fontSize) {
            font.setPixelSize(fontSize);
            p.widget->setFont(font);
        }
        QRect rect = ToDevice(p.rect).toRect();
        // A radio button or check box is never cut short of its text.
        if (qobject_cast<QRadioButton*>(p.widget) || qobject_cast<QCheckBox*>(p.widget)) {
            rect.setWidth(std::max(rect.width(), p.widget->sizeHint().width()));
        }
        p.widget->setGeometry(rect);
    }
}

}  // namespace platform
