#pragma once

#include "point.h"

namespace platform {

// How logical units map to a device: a scale in percent and a logical origin. On screen the
// window's stage does the mapping; paper uses the graph space given to the printer.
class TGraphSpace {
  public:
    TGraphSpace Clone() const { return *this; }
    void SetScale(int xPercent, int yPercent) {
        xPercent_ = xPercent;
        yPercent_ = yPercent;
    }
    void SetOrigin(TPoint origin) { origin_ = origin; }
    // Device units per logical unit at 100 %.
    void SetDeviceUnits(double perLogical) { perLogical_ = perLogical; }

    TPoint DeviceToLogical(TPoint device) const;
    int XPercent() const { return xPercent_; }
    int YPercent() const { return yPercent_; }
    TPoint Origin() const { return origin_; }
    double DeviceUnitsPerLogical() const { return perLogical_; }

  private:
    int xPercent_ = 100;
    int yPercent_ = 100;
    TPoint origin_;
    double perLogical_ = 1.0;
};

}  // namespace platform
