#pragma once

#include <vector>

namespace platform {

class TGraphic;
class TPort;

// The ordered display list of a window. Graphics are kept, not copied: their owner outlives
// the list.
class TPicture {
  public:
    void Add(TGraphic* graphic) { graphics_.push_back(graphic); }
    void Draw(TPort& port) const;
    const std::vector<TGraphic*>& Graphics() const { return graphics_; }

  private:
    std::vector<TGraphic*> graphics_;
};

}  // namespace platform
