#pragma once

// Controls made at run time on a window or dialog (places in reference pixels of its stage),
// or attached by id to a control a dialog template made. The Qt widgets belong to their
// parent widget; these objects only speak to them.

#include <QPointer>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "color.h"

namespace platform {

class ControlHost;
class TDialog;
class TGroupBox;

class TControl {
  public:
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    int Id() const { return id_; }
    QWidget* Widget() const { return widget_; }

    int GetCheck() const;  // 0 or 1
    void Check() { SetCheck(true); }
    void Uncheck() { SetCheck(false); }
    // At most bufferSize - 1 characters, as a buffer of that size would hold.
    std::string GetText(int bufferSize) const;
    void SetText(std::string_view text);
    // Paints the control on this colour instead of the window's.
    void SetBackground(TColor color);

  protected:
    TControl(int id, QWidget* widget) : id_(id), widget_(widget) {}
    void SetCheck(bool on);

  private:
    int id_;
    QPointer<QWidget> widget_;
};

// Texts are the kit's one-byte texts (ISO-8859-1), or any text as a QString (a translation).
class TButton final : public TControl {
  public:
    TButton(ControlHost& host, int id, const QString& text, int x, int y, int width, int height,
            bool isDefault);
    TButton(ControlHost& host, int id, std::string_view text, int x, int y, int width, int height,
            bool isDefault);
};

// A frame with a caption that opens a radio group.
class TGroupBox final : public TControl {
  public:
    TGroupBox(ControlHost& host, int id, const QString& text, int x, int y, int width, int height);
    TGroupBox(ControlHost& host, int id, std::string_view text, int x, int y, int width,
              int height);
    // A thin frame of one colour instead of the desktop style's shaded one.
    void SetPlainFrame(TColor color);

  private:
    friend class TRadioButton;
    std::vector<class TRadioButton*> members_;
};

class TRadioButton final : public TControl {
  public:
    TRadioButton(ControlHost& host, int id, const QString& text, int x, int y, int width,
                 int height, TGroupBox* group);
    TRadioButton(ControlHost& host, int id, std::string_view text, int x, int y, int width,
                 int height, TGroupBox* group);
    ~TRadioButton() override;

  private:
    void Select(ControlHost& host);
    TGroupBox* group_;
};

class TCheckBox final : public TControl {
  public:
    TCheckBox(ControlHost& host, int id, const QString& text, int x, int y, int width, int height);
    TCheckBox(ControlHost& host, int id, std::string_view text, int x, int y, int width,
              int height);
};

// The edit control `id` of a dialog; it takes textLength - 1 characters, each one an ISO-8859-1
// character other than a control character (others are refused as they are typed or pasted).
class TEdit final : public TControl {
  public:
    TEdit(TDialog& dialog, int id, int textLength);
};

// The list box `id` of a dialog.
class TListBox final : public TControl {
  public:
    TListBox(TDialog& dialog, int id);
    void AddString(std::string_view text);
    int Count() const;
    std::string Line(int index) const;
};

}  // namespace platform
