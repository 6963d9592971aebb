#pragma once

#include "graph_space.h"

namespace platform {

class TGWindow;
class TGraphic;

// Draws graphics onto a window. While open, every draw is recorded by the window and shown.
class TPort {
  public:
    void Open(TGWindow& window);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }
    void Draw(const TGraphic& graphic);
    void SetGraphSpace(const TGraphSpace& space) { space_ = space; }
    const TGraphSpace& GraphSpace() const { return space_; }

  private:
    TGWindow* window_ = nullptr;
    TGraphSpace space_;
};

}  // namespace platform
