#pragma once

// The kit's look: the platform's own widget style, but for the icon of the menu bar's overflow
// button (shown when the window is too narrow for the menu). Qt's own is a set of PNG files,
// and reading one loads every image-format plugin first; the kit draws its chevrons instead.
// And the keyboard's place stands out: the control Tab has reached is framed plainly, where
// the desktop style's faint frame is lost on the work window's blue.

#include <QProxyStyle>

namespace platform {

class KitStyle final : public QProxyStyle {
    Q_OBJECT

  public:
    // Over the style named `base` (e.g. "Fusion").
    explicit KitStyle(const QString& base);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace platform
