#include "table_dialog.h"

#include "commands.h"
#include "core/fixed_text.h"

namespace ui {

TTableDialog::TTableDialog(platform::ControlHost* parent, const zotal::Variant& variant)
    : TDialog(parent, "ZOTABLE_DLG"),
      variant_(variant),
      TableList(*this, commands::TableList),
      TableBrush(platform::TColor(platform::colors::Yellow)) {
    SetControlBackground(TableBrush.color);
}

void TTableDialog::SetupWindow() {
    // The fixed fields make the sorted list keep this order.
    const bool subtracts = variant_.Subtracts();
    const int last = subtracts ? 20 : 10;
    for (int a = 0; a <= last; ++a) {
        const int lastB = subtracts ? a : 10;
        for (int b = 0; b <= lastB; ++b) {
            zotal::FixedText<40> line{};
            zotal::FormatText(line, variant_.TableLineFormat, a, b, subtracts ? a - b : a + b);
            TableList.AddString(zotal::Text(line));
        }
    }
}

void TTableDialog::Command(int id) {
    if (id == commands::TableOk) {
        CloseWindow();
    }
}

}  // namespace ui
