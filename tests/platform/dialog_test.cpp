/*
 * Tests dialogs built from a template registered with Resources. SetUp registers TestDialog,
 * holding a push button and an edit control, and TearDown clears Resources again. Each test makes
 * a CommandDialog, which records the ids its Command receives. Run shows a dialog modally through
 * Execute, acts on it from a zero-delay timer that fires inside the modal loop, and closes it with
 * Unanswered if the action left it open, so no test waits forever.
 */
#include "platform/dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/resources.h"

namespace {

using namespace platform;

constexpr int ButtonId = 10;
constexpr int EditId = 11;
constexpr int Unanswered = -1;  // the test had to close the dialog itself

class CommandDialog final : public TDialog {
  public:
    using TDialog::TDialog;
    // Button clicks arrive here; recording them lets a test tell a click apart from the dialog's
    // result.
    void Command(int id) override { commands.push_back(id); }
    std::vector<int> commands;
};

class TemplateDialog : public testing::Test {
  protected:
    void SetUp() override {
        DialogTemplate dialog{10, 10, 120, 60, {}};
        dialog.controls.push_back(
            {ButtonId, ControlKind::PushButton, "Go", 10, 10, 40, 14, control_style::TabStop});
        dialog.controls.push_back(
            {EditId, ControlKind::Edit, "", 10, 30, 60, 12, control_style::TabStop});
        Resources::Instance().AddDialog("TestDialog", dialog);
    }
    void TearDown() override { Resources::Instance().Clear(); }

    // Runs `dialog` modally; `act` runs once it is up. A dialog still open after it is
    // closed with Unanswered.
    static int Run(TDialog& dialog, const std::function<void(TDialog&)>& act) {
        // The dialog is the timer's context, so the call is dropped if the dialog goes first; act
        // is captured by copy because the caller's function may be a temporary.
        QTimer::singleShot(0, &dialog, [&dialog, act] {
            act(dialog);
            if (dialog.isVisible()) {
                dialog.done(Unanswered);
            }
        });
        return dialog.Execute();
    }
};

TEST_F(TemplateDialog, KeysAnswerTheDialog) {
    struct Case {
        const char* name;
        int focus;
        Qt::Key key;
        int result;
        std::vector<int> commands;
    };
    // Escape answers IdCancel and Enter answers IdOk wherever the focus is, except that Enter on
    // the button clicks it: the click arrives as a Command, the dialog stays open, and Run closes
    // it with Unanswered.
    const Case cases[] = {
        {"escape in the edit", EditId, Qt::Key_Escape, IdCancel, {}},
        {"escape on the button", ButtonId, Qt::Key_Escape, IdCancel, {}},
        {"enter in the edit", EditId, Qt::Key_Return, IdOk, {}},
        {"keypad enter in the edit", EditId, Qt::Key_Enter, IdOk, {}},
        {"enter on the button clicks it", ButtonId, Qt::Key_Return, Unanswered, {ButtonId}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommandDialog dialog(nullptr, "TestDialog");
        ASSERT_TRUE(dialog.Exists());
        bool wasModal = false;
        const int result = Run(dialog, [&](TDialog& shown) {
            wasModal = QApplication::activeModalWidget() == &shown;
            QWidget* control = shown.ControlWidget(c.focus);
            ASSERT_NE(control, nullptr);
            control->setFocus();
            QTest::keyClick(control, c.key);
        });
        EXPECT_TRUE(wasModal);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(dialog.commands, c.commands);
    }
}

TEST_F(TemplateDialog, ClickOnAButtonArrivesAsItsCommand) {
    CommandDialog dialog(nullptr, "TestDialog");
    const int result = Run(dialog, [](TDialog& shown) {
        QTest::mouseClick(shown.ControlWidget(ButtonId), Qt::LeftButton);
        QTest::keyClicks(shown.ControlWidget(EditId), "42");
        // CloseWindow answers IdCancel even after a click and typed text, and the edit keeps what
        // was typed.
        shown.CloseWindow();
    });
    EXPECT_EQ(result, IdCancel);
    EXPECT_EQ(dialog.commands, std::vector<int>{ButtonId});
    EXPECT_EQ(dialog.ControlWidget(EditId)->property("text").toString(), QStringLiteral("42"));
}

TEST_F(TemplateDialog, ControlsArePlacedInDialogUnits) {
    CommandDialog dialog(nullptr, "TestDialog");
    // Template units are doubled in pixels: the 120 by 60 dialog is 240 by 120, and the button at
    // 10,10 sized 40 by 14 sits at 20,20 sized 80 by 28.
    EXPECT_EQ(dialog.size(), QSize(240, 120));
    EXPECT_EQ(dialog.ControlWidget(ButtonId)->geometry(), QRect(20, 20, 80, 28));
    EXPECT_EQ(dialog.ControlWidget(EditId)->geometry(), QRect(20, 60, 120, 24));
    // An id with no control gives nullptr.
    EXPECT_EQ(dialog.ControlWidget(99), nullptr);
}

TEST_F(TemplateDialog, MissingTemplateCancelsWithoutShowing) {
    CommandDialog dialog(nullptr, "NoSuchDialog");
    EXPECT_FALSE(dialog.Exists());
    bool shown = false;
    // If Execute never shows the dialog, shown stays false whether or not the timer fires; had it
    // shown the dialog, the timer would close it so the test still ends.
    QTimer::singleShot(0, &dialog, [&] {
        shown = dialog.isVisible();
        dialog.done(Unanswered);
    });
    EXPECT_EQ(dialog.Execute(), IdCancel);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
