#pragma once

// The application object of both programs: its main window is the title window, and the key
// table "MAINWIND" is in force while no work window is open.

#include "app_context.h"
#include "platform/application.h"

namespace ui {

inline constexpr const char* ModuleName = "Zazirarov";

class TDrillApp final : public platform::TApplication {
    Q_OBJECT

  public:
    explicit TDrillApp(AppContext& context);

    AppContext& Context() { return context_; }
    // Puts the named key table of the resources in force.
    void UseKeyTable(const std::string& name);

  protected:
    void InitMainWindow() override;
    void InitInstance() override;

  private:
    AppContext& context_;
};

}  // namespace ui
