#pragma once

// A modal dialog built from a dialog template of the program's resources. Run-time controls
// may be added to it too (reference pixels). Enter with no push button focused answers Ok,
// Escape cancels; a click on any control arrives as Command(id).

#include <QDialog>
#include <map>
#include <string>

#include "color.h"
#include "control_host.h"
#include "stage.h"

namespace platform {

inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;

class TDialog : public QDialog, public ControlHost {
    Q_OBJECT

  public:
    TDialog(ControlHost* parent, const std::string& templateName);

    // Runs the dialog modally and answers how it was closed (IdOk, IdCancel, ...).
    int Execute();
    // Closes the dialog without a result, as Escape does.
    void CloseWindow() { done(IdCancel); }
    bool Exists() const { return exists_; }

    QWidget* ControlWidget(int id) const;
    // Paints the dialog and its controls on this colour instead of the desktop's.
    void SetControlBackground(TColor color);

    QWidget* Client() const override { return const_cast<TDialog*>(this); }
    Stage& ClientStage() override { return stage_; }
    void Command(int id) override;

  protected:
    // Runs once the dialog's controls exist, before it is first shown.
    virtual void SetupWindow() {}
    virtual void Ok() { done(IdOk); }

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void Build(const struct DialogTemplate& dialog, ControlHost* parent);

    Stage stage_;
    std::map<int, QWidget*> controls_;
    QPoint templatePlace_;
    bool exists_ = false;
    bool setupDone_ = false;
};

}  // namespace platform
