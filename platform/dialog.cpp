/*
 * Builds a frameless modal dialog from a named resource template. Each template control becomes a
 * Qt widget named by its id, recorded by id and placed on the stage in dialog units. The stage
 * takes the parent window's scale, and the dialog is moved to the template's position within the
 * parent's client area. With no template, the dialog is not built and Execute answers IdCancel
 * without showing anything. Subclasses hook in through SetupWindow (once, before the first show),
 * Ok and Command.
 */
#include "dialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "control_name.h"
#include "resources.h"
#include "translated.h"

namespace platform {

// With a parent, the dialog is owned by the parent's top-level window. The default stage size is
// used only when no template is found, in which case exists_ stays false.
TDialog::TDialog(ControlHost* parent, const std::string& templateName)
    : QDialog(parent != nullptr ? parent->Client()->window() : nullptr),
      stage_(QSize(Stage::Width, Stage::Height)) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    const DialogTemplate* dialog = Resources::Instance().Dialog(templateName);
    if (dialog != nullptr) {
        Build(*dialog, parent);
    }
}

// Template positions and sizes are in dialog units; multiplying by DialogUnit turns them into
// reference pixels on the stage.
void TDialog::Build(const DialogTemplate& dialog, ControlHost* parent) {
    exists_ = true;
    stage_ = Stage(QSize(dialog.width * DialogUnit, dialog.height * DialogUnit));
    for (const ControlTemplate& control : dialog.controls) {
        QWidget* widget = nullptr;
        const QString text = Translated("Resources", control.text);
        switch (control.kind) {
            case ControlKind::PushButton: {
                auto* button = new QPushButton(text, this);  // owned by the dialog
                // Enter is handled in keyPressEvent, so only the template's Default style makes a
                // button the default one.
                button->setAutoDefault(false);
                button->setDefault((control.style & control_style::Default) != 0);
                const int id = control.id;
                // The id is copied because control is the loop variable.
                connect(button, &QPushButton::clicked, this, [this, id] { Command(id); });
                widget = button;
                break;
            }
            case ControlKind::Edit:
                widget = new QLineEdit(text, this);
                break;
            case ControlKind::ListBox: {
                auto* list = new QListWidget(this);
                list->setSortingEnabled((control.style & control_style::Sorted) != 0);
                list->setVerticalScrollBarPolicy(
                    (control.style & control_style::VerticalScroll) != 0 ? Qt::ScrollBarAlwaysOn
                                                                         : Qt::ScrollBarAsNeeded);
                widget = list;
                break;
            }
        }
        widget->setObjectName(ControlName(control.id));
        // With TabStop the control takes focus from Tab and from clicks; without it, only from
        // clicks.
        widget->setFocusPolicy((control.style & control_style::TabStop) != 0 ? Qt::StrongFocus
                                                                             : Qt::ClickFocus);
        // When two controls share an id, the later one replaces the earlier in this map, and both
        // widgets remain.
        controls_[control.id] = widget;
        stage_.Place(widget, QRect(control.x * DialogUnit, control.y * DialogUnit,
                                   control.width * DialogUnit, control.height * DialogUnit));
    }

    // Same scale as the window it belongs to, so it keeps its proportions on any screen.
    const double scale = parent != nullptr ? parent->ClientStage().Scale() : 1.0;
    stage_.FitScaled(scale);
    // The fixed size is the reference size times the scale, with 1×1 as the smallest size.
    // Example: 400×300 at scale 1.5 gives 600×450.
    setFixedSize((QSizeF(stage_.Reference()) * scale).toSize().expandedTo(QSize(1, 1)));
    templatePlace_ = QPoint(dialog.x * DialogUnit, dialog.y * DialogUnit);
    if (parent != nullptr) {
        const Stage& host = parent->ClientStage();
        // The template position is scaled and shifted like everything else in the parent's client
        // area, then mapped to screen coordinates.
        const QPointF local = host.Offset() + QPointF(templatePlace_) * host.Scale();
        move(parent->Client()->mapToGlobal(local.toPoint()));
    }
}

int TDialog::Execute() {
    if (!exists_) {
        return IdCancel;
    }
    return exec();
}

QWidget* TDialog::ControlWidget(int id) const {
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

void TDialog::SetControlBackground(TColor color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color.ToQColor());
    palette.setColor(QPalette::Base, color.ToQColor());
    palette.setColor(QPalette::Button, color.ToQColor());
    setPalette(palette);
    setAutoFillBackground(true);
    // Only children that exist at this moment get the palette; controls added later keep their
    // own.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setPalette(palette);
    }
    // A scroll bar in the dialog's colour cannot be seen: it keeps a grey groove and a dark
    // handle on any colour.
    QPalette bar = palette;
    bar.setColor(QPalette::Window, QColor(0xd0, 0xd0, 0xd0));
    bar.setColor(QPalette::Base, QColor(0xd0, 0xd0, 0xd0));
    bar.setColor(QPalette::Button, QColor(0x50, 0x50, 0x50));
    bar.setColor(QPalette::Light, QColor(0x70, 0x70, 0x70));
    bar.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x30));
    bar.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    bar.setColor(QPalette::Shadow, QColor(0x10, 0x10, 0x10));
    bar.setColor(QPalette::ButtonText, Qt::white);
    // This runs after the loop above, so scroll bars end up with the grey palette instead of the
    // dialog colour every child received.
    for (QScrollBar* scrollBar : findChildren<QScrollBar*>()) {
        scrollBar->setPalette(bar);
    }
}

// By default a command does nothing; subclasses override this to act on clicks.
void TDialog::Command(int) {}

void TDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            done(IdCancel);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A focused push button is clicked, so its own Command runs. Otherwise Ok runs, which
            // a subclass may override.
            if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
                button->click();
            } else {
                Ok();
            }
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void TDialog::showEvent(QShowEvent* event) {
    // The flag makes SetupWindow run only once, even if the dialog is hidden and shown again.
    if (!setupDone_) {
        setupDone_ = true;
        SetupWindow();
    }
    QDialog::showEvent(event);
}

void TDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    // The frame is drawn after the base paint, so it lies on top.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));  // the thin frame of a captionless dialog
}

}  // namespace platform
