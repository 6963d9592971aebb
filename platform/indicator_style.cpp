#include "indicator_style.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

class ScaledIndicatorStyle final : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
                if (widget != nullptr) {
                    return std::max(5, static_cast<int>(std::lround(TextHeight(*widget))));
                }
                break;
            case PM_RadioButtonLabelSpacing:
            case PM_CheckBoxLabelSpacing:
                if (widget != nullptr) {
                    return std::max(2, static_cast<int>(std::lround(0.4 * TextHeight(*widget))));
                }
                break;
            default:
                break;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

  private:
    // The mark is as tall as a capital letter and a little more: as the desktop draws it at
    // its usual text size.
    static double TextHeight(const QWidget& widget) {
        const int pixels = widget.font().pixelSize();
        return pixels > 0 ? 1.05 * pixels : widget.fontMetrics().height() * 0.8;
    }
};

}  // namespace

QStyle* IndicatorStyle() {
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = new ScaledIndicatorStyle;  // owned by the application object
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

}  // namespace platform
