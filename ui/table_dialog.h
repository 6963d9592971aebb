#pragma once

// The table of basic facts: every subtraction fact of numbers up to 20, or every addition fact
// of addends up to 10, in a yellow list the child reads off. OK, Enter and Escape close it.

#include "core/variant.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/pens.h"

namespace ui {

class TTableDialog final : public platform::TDialog {
    Q_OBJECT

  public:
    TTableDialog(platform::ControlHost* parent, const zotal::Variant& variant);

    void Command(int id) override;
    const platform::TListBox& List() const { return TableList; }

  protected:
    void SetupWindow() override;

  private:
    const zotal::Variant& variant_;
    platform::TListBox TableList;
    platform::TBrush TableBrush;
};

}  // namespace ui
