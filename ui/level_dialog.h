#pragma once

// The teacher's options: level, mode, scoring switches, the picture-break switch and the
// child's short name. It works on the program's settings directly. SAVE applies and stores
// them, EXIT applies them for this run; both start a new problem set. Enter and Escape leave
// everything as it was.

#include <memory>
#include <vector>

#include "app_context.h"
#include "platform/controls.h"
#include "platform/dialog.h"

namespace ui {

// The longest name the dialog takes; the work window shows it at its top left.
inline constexpr int NameLength = 8;

class TLevelDialog final : public platform::TDialog {
    Q_OBJECT

  public:
    TLevelDialog(platform::ControlHost* parent, AppContext& context);

    void Command(int id) override;

  protected:
    void SetupWindow() override;

  private:
    struct Choice {
        std::unique_ptr<platform::TControl> control;
        int value;  // level number, mode letter
    };
    struct Switch {
        std::unique_ptr<platform::TCheckBox> box;
        char zotal::Settings::*field;
    };

    void ReadName();
    void ReadLevel();
    void ReadMode();
    void ReadSwitches();
    void Apply(bool save);

    AppContext& context_;
    std::unique_ptr<platform::TEdit> name_;
    std::unique_ptr<platform::TGroupBox> levelGroup_;
    std::unique_ptr<platform::TGroupBox> modeGroup_;
    std::vector<Choice> levels_;
    std::vector<Choice> modes_;
    std::vector<Switch> switches_;
};

}  // namespace ui
