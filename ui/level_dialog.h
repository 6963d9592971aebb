#pragma once

// The teacher's options: level, mode, scoring switches, the picture-break switch and the
// child's short name. The dialog shows what the engine says is in force and hands what its
// controls show to the engine on SAVE or EXIT (zotal::ApplyOptions), which decides what each
// button applies and stores. Enter and Escape leave everything as it was.

#include <memory>
#include <vector>

#include "app_context.h"
#include "core/options.h"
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
        bool zotal::OptionChoices::*field;
    };

    // What the controls show.
    zotal::OptionChoices Choices() const;
    void Apply(zotal::OptionsButton button);

    AppContext& context_;
    std::unique_ptr<platform::TEdit> name_;
    std::unique_ptr<platform::TGroupBox> levelGroup_;
    std::unique_ptr<platform::TGroupBox> modeGroup_;
    std::vector<Choice> levels_;
    std::vector<Choice> modes_;
    std::vector<Switch> switches_;
};

}  // namespace ui
