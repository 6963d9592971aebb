#pragma once

// The application object of a benchmark: the kit keeps what it renders once in it, as in the
// programs, so a benchmark measures the programs' own paths. It makes no main window.

#include "platform/application.h"

namespace bench {

class BenchApp final : public platform::TApplication {
  public:
    BenchApp() : TApplication("bench") {}

  protected:
    void InitMainWindow() override {}
};

}  // namespace bench
