#include "print_abort_box.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "control_name.h"
#include "dialog.h"

namespace platform {

TPrintAbortBox::TPrintAbortBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PRINTABORT"));
    setWindowTitle(tr("Print"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(tr("Printing in Progress"), this);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(ControlName(IdCancel));
    cancel->setDefault(true);
    layout->addWidget(cancel, 0, Qt::AlignCenter);
    connect(cancel, &QPushButton::clicked, this, &TPrintAbortBox::reject);
}

void TPrintAbortBox::reject() {
    // The box stays up until the job ends; the job sees the flag at its next step.
    cancelled_ = true;
}

}  // namespace platform
