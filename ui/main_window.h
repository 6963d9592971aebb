#pragma once

// The title window: the program's title as caption, the publisher lines, a koala and a
// penguin, and the menu from which everything else is reached. Closing it ends the program.

#include "app_context.h"
#include "platform/gwindow.h"

namespace ui {

class TMainWindow final : public platform::TGWindow {
    Q_OBJECT

  public:
    explicit TMainWindow(AppContext& context);

    void CmTutorial();
    void CmPaperworkPrint();
    void CmPaperworkCorrect();
    void CmHelp();
    void CmOptions();
    void CmQuit();

  protected:
    void HandleCommand(int id) override;

  private:
    AppContext& context_;
};

}  // namespace ui
