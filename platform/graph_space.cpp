/*
 * Turns a device point back into logical units, using the scale in effect for each axis.
 */
#include "graph_space.h"

#include <cmath>

namespace platform {

TPoint TGraphSpace::DeviceToLogical(TPoint device) const {
    const double sx = perLogical_ * xPercent_ / 100.0;
    const double sy = perLogical_ * yPercent_ / 100.0;
    // A scale of zero or less divides by 1. Example: 2.0 units per logical unit at 50 % gives 1.0,
    // so device 7 stays 7.
    return {static_cast<int>(std::lround(device.x / (sx > 0 ? sx : 1.0))),
            static_cast<int>(std::lround(device.y / (sy > 0 ? sy : 1.0)))};
}

}  // namespace platform
