#pragma once

#include "graph_space.h"

namespace platform {

class TGPrinter;
class TGWindow;
class TGraphic;

// Draws graphics onto a window or a printer. While open on a window, every draw is recorded by
// the window and shown; on a printer, it goes onto the job's page, placed by the port's graph
// space.
class TPort {
  public:
    void Open(TGWindow& window);
    void Open(TGPrinter& printer);
    void Close();
    bool IsOpen() const { return window_ != nullptr || printer_ != nullptr; }
    void Draw(const TGraphic& graphic);
    void SetGraphSpace(const TGraphSpace& space) { space_ = space; }
    const TGraphSpace& GraphSpace() const { return space_; }

  private:
    TGWindow* window_ = nullptr;
    TGPrinter* printer_ = nullptr;
    TGraphSpace space_;
};

}  // namespace platform
