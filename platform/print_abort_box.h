#pragma once

// The box a print job shows while it is drawn and handed over: "Printing in Progress" with a
// Cancel button. It runs no loop of its own; the job pumps events and asks Cancelled().

#include <QDialog>

namespace platform {

class TPrintAbortBox final : public QDialog {
    Q_OBJECT

  public:
    explicit TPrintAbortBox(QWidget* parent);

    // True once Cancel was pressed (or Escape, or the box was closed).
    bool Cancelled() const { return cancelled_; }

  public slots:
    void reject() override;

  private:
    bool cancelled_ = false;
};

}  // namespace platform
