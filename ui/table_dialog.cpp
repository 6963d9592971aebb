/*
 * A dialog built from the "ZOTABLE_DLG" resource. The constructor gives it a yellow background and
 * accessible names, SetupWindow fills the list with one line per fact, and the OK command closes
 * it.
 */
#include "table_dialog.h"

#include "commands.h"
#include "core/basic_facts.h"

namespace ui {

TTableDialog::TTableDialog(platform::ControlHost* parent, const zotal::Variant& variant)
    : TDialog(parent, "ZOTABLE_DLG"),
      variant_(variant),
      TableList(*this, commands::TableList),
      TableBrush(platform::TColor(platform::colors::Yellow)) {
    SetControlBackground(TableBrush.color);
    setAccessibleName(tr("Table of basic facts"));
    // The name is set only when the list has a widget.
    if (QWidget* list = TableList.Widget()) {
        list->setAccessibleName(tr("Basic facts"));
    }
}

void TTableDialog::SetupWindow() {
    for (const zotal::BasicFact& fact : zotal::BasicFacts(variant_)) {
        TableList.AddString(zotal::FactLine(variant_, fact));
    }
}

void TTableDialog::Command(int id) {
    if (id == commands::TableOk) {
        CloseWindow();
    }
}

}  // namespace ui
