/*
 * Implements the kit's controls over Qt widgets. A control is either made at run time by Make,
 * parented to its host's client widget and placed on the host's stage in reference pixels, or
 * attached by id to a widget a dialog template already built. TControl keeps only a QPointer, so
 * once Qt deletes the widget every call finds no widget and does nothing. Texts cross between the
 * kit's one-byte ISO-8859-1 strings and QString in both directions. Clicks reach the host as
 * Command(id); a radio button also sends its group box's id, and the group box tracks its members
 * so that it can clear them.
 */
#include "controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <algorithm>

#include "control_host.h"
#include "control_name.h"
#include "dialog.h"
#include "indicator_style.h"
#include "stage.h"

namespace platform {

namespace {

// Builds the QString from exactly the view's bytes, one character per byte, so the view does not
// need a terminator.
QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The kit's texts are ISO-8859-1, one byte a character, so an edit takes only what such a byte
// can hold: a character that has none, or a control character, is refused as it is typed or
// pasted (it would come back as '?'). A letter typed or pasted as letter and accent is taken
// composed first ("e" and U+0308 is "ë"), so it is not cut down to the bare letter.
class Latin1Validator final : public QValidator {
  public:
    using QValidator::QValidator;

    // Each side of the cursor is composed and filtered on its own, so the cursor lands just after
    // what was kept before it. Example: "a", "e", U+0308 with the cursor at 3 gives "aë" with the
    // cursor at 2. The answer is always Acceptable: refused characters are dropped, not rejected.
    State validate(QString& input, int& pos) const override {
        const QString before = input.left(pos).normalized(QString::NormalizationForm_C);
        const QString after = input.mid(pos).normalized(QString::NormalizationForm_C);
        input = Kept(before) + Kept(after);
        pos = static_cast<int>(Kept(before).size());
        return Acceptable;
    }

  private:
    // Printable ASCII 0x20–0x7E and 0xA0–0xFF pass. Other C0 controls, DEL, the 0x80–0x9F range
    // and anything above 0xFF (such as U+20AC) fail.
    static bool Takes(QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF);
    }
    static QString Kept(const QString& text) {
        QString kept;
        for (const QChar c : text) {
            if (Takes(c)) {
                kept += c;
            }
        }
        return kept;
    }
};

// As on the old desktop, a click anywhere on a radio button or check box counts, not only on
// its mark and text.
class RadioButton final : public QRadioButton {
  public:
    RadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
        setStyle(IndicatorStyle());
    }

  protected:
    // The whole widget rectangle is the hit area, not only the indicator and the label.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class CheckBox final : public QCheckBox {
  public:
    CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
        setStyle(IndicatorStyle());
    }

  protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A child added to a parent that is already visible stays hidden until show() is called, so show()
// is needed here. The widget belongs to the client widget and is deleted with it.
template <typename Widget>
Widget* Make(ControlHost& host, const QString& text, int x, int y, int width, int height) {
    auto* widget = new Widget(text, host.Client());  // owned by the client widget
    host.ClientStage().Place(widget, QRect(x, y, width, height));
    widget->show();
    return widget;
}

}  // namespace

// Answers 0 when the widget is gone or is not a button.
int TControl::GetCheck() const {
    const auto* button = qobject_cast<const QAbstractButton*>(widget_.data());
    return button != nullptr && button->isChecked() ? 1 : 0;
}

void TControl::SetCheck(bool on) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget_.data())) {
        button->setChecked(on);
    }
}

// Only edits, buttons and group boxes have text; any other widget gives an empty string. toLatin1
// turns characters outside Latin-1 into '?'. bufferSize 5 keeps at most 4 bytes, and 0 or less
// keeps none.
std::string TControl::GetText(int bufferSize) const {
    QString text;
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget_.data())) {
        text = edit->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget_.data())) {
        text = button->text();
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget_.data())) {
        text = group->title();
    }
    const std::string bytes = text.toLatin1().toStdString();
    return bytes.substr(0, static_cast<std::size_t>(std::max(0, bufferSize - 1)));
}

// Any other kind of widget, or a widget that is gone, ignores the text.
void TControl::SetText(std::string_view text) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget_.data())) {
        edit->setText(Latin1(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget_.data())) {
        button->setText(Latin1(text));
    } else if (auto* group = qobject_cast<QGroupBox*>(widget_.data())) {
        group->setTitle(Latin1(text));
    }
}

// A child widget paints its Window colour only when autoFillBackground is on, so the palette
// change alone would not show.
void TControl::SetBackground(TColor color) {
    if (widget_.isNull()) {
        return;
    }
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, color.ToQColor());
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

// The style sheet takes the place of the style's own group box frame, giving one line of the given
// colour.
void TGroupBox::SetPlainFrame(TColor color) {
    if (QWidget* widget = Widget()) {
        widget->setStyleSheet(
            QStringLiteral("QGroupBox { border: 1px solid %1; }").arg(color.ToQColor().name()));
    }
}

TButton::TButton(ControlHost& host, int id, std::string_view text, int x, int y, int width,
                 int height, bool isDefault)
    : TButton(host, id, Latin1(text), x, y, width, height, isDefault) {}

// With autoDefault off, focus alone never makes this the default button; only isDefault does. The
// lambda holds a reference to host, so host must outlive the button widget; the connection goes
// away with the button.
TButton::TButton(ControlHost& host, int id, const QString& text, int x, int y, int width,
                 int height, bool isDefault)
    : TControl(id, Make<QPushButton>(host, text, x, y, width, height)) {
    auto* button = static_cast<QPushButton*>(Widget());
    button->setAutoDefault(false);
    button->setDefault(isDefault);
    button->setObjectName(ControlName(id));
    QObject::connect(button, &QPushButton::clicked, button, [&host, id] { host.Command(id); });
}

TGroupBox::TGroupBox(ControlHost& host, int id, std::string_view text, int x, int y, int width,
                     int height)
    : TGroupBox(host, id, Latin1(text), x, y, width, height) {}

TGroupBox::TGroupBox(ControlHost& host, int id, const QString& text, int x, int y, int width,
                     int height)
    : TControl(id, Make<QGroupBox>(host, text, x, y, width, height)) {
    Widget()->setObjectName(ControlName(id));
    Widget()->lower();  // a frame behind the buttons it groups
}

TRadioButton::TRadioButton(ControlHost& host, int id, std::string_view text, int x, int y,
                           int width, int height, TGroupBox* group)
    : TRadioButton(host, id, Latin1(text), x, y, width, height, group) {}

TRadioButton::TRadioButton(ControlHost& host, int id, const QString& text, int x, int y, int width,
                           int height, TGroupBox* group)
    : TControl(id, Make<RadioButton>(host, text, x, y, width, height)), group_(group) {
    auto* button = static_cast<QRadioButton*>(Widget());
    // The member list below is what keeps the group exclusive, so Qt must not do it as well.
    button->setAutoExclusive(false);  // the group box decides, and all may be cleared
    button->setObjectName(ControlName(id));
    if (group_ != nullptr) {
        // The destructor takes the button out of this list again, so the group never keeps a
        // pointer to a radio button that has been destroyed.
        group_->members_.push_back(this);
    }
    QObject::connect(button, &QRadioButton::clicked, button, [this, &host] { Select(host); });
}

TRadioButton::~TRadioButton() {
    if (group_ != nullptr) {
        std::erase(group_->members_, this);
    }
}

// The button is checked before the others are cleared, and its own Command comes before the
// group's. Example: radios 101 and 102 in group 100; a click on 102 checks 102, clears 101, then
// sends Command(102) and Command(100). A click on a button that is already checked first unchecks
// it, because autoExclusive is off, and Check sets it again.
void TRadioButton::Select(ControlHost& host) {
    Check();
    if (group_ != nullptr) {
        for (TRadioButton* other : group_->members_) {
            if (other != this) {
                other->Uncheck();
            }
        }
    }
    host.Command(Id());
    if (group_ != nullptr) {
        host.Command(group_->Id());
    }
}

TCheckBox::TCheckBox(ControlHost& host, int id, std::string_view text, int x, int y, int width,
                     int height)
    : TCheckBox(host, id, Latin1(text), x, y, width, height) {}

TCheckBox::TCheckBox(ControlHost& host, int id, const QString& text, int x, int y, int width,
                     int height)
    : TControl(id, Make<CheckBox>(host, text, x, y, width, height)) {
    auto* box = static_cast<QCheckBox*>(Widget());
    box->setObjectName(ControlName(id));
    // The checked state has already changed when the host hears of the click, so GetCheck there
    // reads the new state.
    QObject::connect(box, &QCheckBox::clicked, box, [&host, id] { host.Command(id); });
}

// If the id has no widget or the widget is not a line edit, nothing is set up. textLength 10
// allows 9 characters; 1 or less allows none.
TEdit::TEdit(TDialog& dialog, int id, int textLength) : TControl(id, dialog.ControlWidget(id)) {
    if (auto* edit = qobject_cast<QLineEdit*>(Widget())) {
        edit->setMaxLength(std::max(0, textLength - 1));
        edit->setValidator(new Latin1Validator(edit));  // owned by the edit
    }
}

TListBox::TListBox(TDialog& dialog, int id) : TControl(id, dialog.ControlWidget(id)) {}

// A list made with the dialog's Sorted style puts the line in sorted order rather than at the end.
void TListBox::AddString(std::string_view text) {
    if (auto* list = qobject_cast<QListWidget*>(Widget())) {
        list->addItem(Latin1(text));
    }
}

int TListBox::Count() const {
    const auto* list = qobject_cast<const QListWidget*>(Widget());
    return list == nullptr ? 0 : list->count();
}

// An index out of range, or a widget that is not a list, gives an empty string, which looks the
// same as an empty line; check the index against Count to tell them apart.
std::string TListBox::Line(int index) const {
    const auto* list = qobject_cast<const QListWidget*>(Widget());
    if (list == nullptr || index < 0 || index >= list->count()) {
        return {};
    }
    return list->item(index)->text().toLatin1().toStdString();
}

}  // namespace platform
