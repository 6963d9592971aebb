#pragma once

// Window contents are laid out on one 640 x 480 reference stage and scaled uniformly to fit,
// centred. The stage places run-time controls (given in reference pixels) and sizes their fonts.

#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

namespace platform {

class Stage {
  public:
    static constexpr int Width = 640;
    static constexpr int Height = 480;
    static constexpr int ControlFontSize = 12;  // reference pixels
    static constexpr int MinimumFontSize = 6;   // device pixels
    static constexpr int SmallestFitSize = 4;   // device pixels, for a text kept to its place

    explicit Stage(QSize reference = {Width, Height}) : reference_(reference) {}

    // Places `widget` at `rect` (reference pixels) now and at every later Fit.
    void Place(QWidget* widget, QRect rect);
    // Scales the stage into `area` and moves every placed control with it.
    void Fit(QSize area);
    // Fits with a given scale, the stage's top-left corner at the origin (dialogs).
    void FitScaled(double scale);

    double Scale() const { return scale_; }
    QPointF Offset() const { return offset_; }
    QSize Reference() const { return reference_; }
    QRectF ToDevice(const QRectF& reference) const;

  private:
    struct Placement {
        QPointer<QWidget> widget;
        QRect rect;
    };
    void Apply();

    QSize reference_;
    double scale_ = 1.0;
    QPointF offset_;
    std::vector<Placement> placements_;
};

}  // namespace platform
