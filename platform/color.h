#pragma once

#include <QColor>

namespace platform {

// A colour by the kit's number: 0 black, 1 white, 2 red, 3 green, 4 blue, 5 cyan, 6 magenta,
// 7 yellow. Any other number is black.
class TColor {
  public:
    TColor() = default;
    explicit TColor(int index) : index_(index) {}

    int Index() const { return index_; }
    QColor ToQColor() const;

    friend bool operator==(const TColor&, const TColor&) = default;

  private:
    int index_ = 0;
};

namespace colors {
inline constexpr int Black = 0;
inline constexpr int White = 1;
inline constexpr int Red = 2;
inline constexpr int Green = 3;
inline constexpr int Blue = 4;
inline constexpr int Cyan = 5;
inline constexpr int Magenta = 6;
inline constexpr int Yellow = 7;
}  // namespace colors

}  // namespace platform
