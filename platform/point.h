#pragma once

namespace platform {

// A point in logical units.
struct TPoint {
    int x = 0;
    int y = 0;

    TPoint() = default;
    TPoint(int px, int py) : x(px), y(py) {}
    void Set(int px, int py) {
        x = px;
        y = py;
    }
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

}  // namespace platform
