#pragma once

// What a work window shows, as a child reads it: every draw since the window was last erased
// and its controls, in the stage's logical units, and the faults among them: a thing that
// covers what another shows, that is cut by the stage's edge, that stands against the problem
// so that two numbers read as one, or that is left over from the last problem.

#include <QRectF>
#include <string>
#include <vector>

#include "work_window_fixture.h"

namespace ui_test {

struct OnScreen;

class Screen {
  public:
    // From the draw `fresh` on, the window shows a new problem: what was drawn for the last one
    // must have been painted over whole.
    explicit Screen(const WorkWindowFixture& w, std::size_t fresh = 0);
    ~Screen();

    std::vector<std::string> Faults() const;

  private:
    std::size_t fresh_;
    std::vector<OnScreen> shown_;
};

}  // namespace ui_test
