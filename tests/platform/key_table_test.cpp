/*
 * Tests how a key table set on the application turns key presses in a kit window into that
 * window's commands. CommandWindow records each id that HandleCommand receives, and TestApp makes
 * one its main window. The fixture starts the application, waits for the window to be exposed so
 * that simulated keys reach it, and then puts a seven-entry table in force. The tests cover which
 * keys and modifiers match, that the table comes before a focused control, which window gets the
 * command, that plain widgets are left alone, that HoldKeys and a null table suspend it, and that
 * keys held by an InputHold still become commands once replayed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <vector>

#include "platform/application.h"
#include "platform/gwindow.h"
#include "platform/input_hold.h"

namespace {

using namespace platform;

class CommandWindow : public TGWindow {
  public:
    using TGWindow::TGWindow;
    // Command ids in the order HandleCommand received them; tests clear it or expect it empty at
    // the start.
    std::vector<int> commands;

  protected:
    void HandleCommand(int id) override { commands.push_back(id); }
};

class TestApp final : public TApplication {
  public:
    TestApp() : TApplication("test") {}
    // The static_cast holds because InitMainWindow is the only place this application sets its
    // main window.
    CommandWindow* Window() const { return static_cast<CommandWindow*>(MainWindow()); }

  protected:
    void InitMainWindow() override {
        SetMainWindow(std::make_unique<CommandWindow>(nullptr, "main"));
    }
};

class KeyTableInForce : public testing::Test {
  protected:
    void SetUp() override {
        app_.Start();
        ASSERT_NE(app_.Window(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app_.Window()));
        app_.SetKeyTable(&table_);
    }

    // "t" and "T" are separate entries, so the letter's case picks the command; the named keys are
    // matched by the words Enter, Escape, Backspace and Tab.
    const KeyTable table_{{"t", 101},      {"T", 102},         {"1", 103},  {"Enter", 104},
                          {"Escape", 105}, {"Backspace", 106}, {"Tab", 107}};
    TestApp app_;
};

TEST_F(KeyTableInForce, KeyOfTheTableBecomesACommandOfTheWindow) {
    struct Case {
        const char* name;
        Qt::Key key;
        // Letters and digits are typed as characters so that Shift with 't' arrives as 'T'; named
        // keys have no character and go by key code.
        char ascii;  // 0: typed as `key`
        Qt::KeyboardModifiers modifiers;
        std::vector<int> commands;
    };
    // Return and keypad Enter both give 104, so the keypad modifier does not block a match, while
    // Alt or Ctrl on any key gives no command.
    const Case cases[] = {
        {"lower case letter", Qt::Key_T, 't', Qt::NoModifier, {101}},
        {"upper case letter", Qt::Key_T, 'T', Qt::ShiftModifier, {102}},
        {"digit", Qt::Key_1, '1', Qt::NoModifier, {103}},
        {"return", Qt::Key_Return, 0, Qt::NoModifier, {104}},
        {"keypad enter", Qt::Key_Enter, 0, Qt::KeypadModifier, {104}},
        {"escape", Qt::Key_Escape, 0, Qt::NoModifier, {105}},
        {"backspace", Qt::Key_Backspace, 0, Qt::NoModifier, {106}},
        {"tab", Qt::Key_Tab, 0, Qt::NoModifier, {107}},
        {"key not in the table", Qt::Key_X, 'x', Qt::NoModifier, {}},
        {"alt held", Qt::Key_T, 't', Qt::AltModifier, {}},
        {"ctrl held", Qt::Key_T, 't', Qt::ControlModifier, {}},
        {"alt with enter", Qt::Key_Return, 0, Qt::AltModifier, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommandWindow& window = *app_.Window();
        window.commands.clear();
        // Each case clears the list first, so only this key's commands are compared.
        if (c.ascii != 0) {
            QTest::keyClick(window.Client(), c.ascii, c.modifiers);
        } else {
            QTest::keyClick(window.Client(), c.key, c.modifiers);
        }
        EXPECT_EQ(window.commands, c.commands);
    }
}

// 't' is in the table, so it becomes command 101 and never reaches the edit; 'x' is not, so it
// reaches the edit and the text is "x".
TEST_F(KeyTableInForce, TableIsConsultedBeforeAControlSeesTheKey) {
    auto* edit = new QLineEdit(app_.Window()->Client());  // owned by the client
    edit->show();
    QTest::keyClick(edit, 't');
    QTest::keyClick(edit, 'x');
    EXPECT_EQ(app_.Window()->commands, std::vector<int>{101});
    EXPECT_EQ(edit->text(), QStringLiteral("x"));
}

// The command goes to the kit window that received the key, not to the application's main window.
TEST_F(KeyTableInForce, CommandGoesToTheKitWindowTypedIn) {
    CommandWindow second(app_.Window(), "second");
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    QTest::keyClick(second.Client(), '1');
    EXPECT_EQ(second.commands, std::vector<int>{103});
    EXPECT_TRUE(app_.Window()->commands.empty());
}

// A QLineEdit that is not inside a kit window keeps every key, even ones the table maps.
TEST_F(KeyTableInForce, PlainWidgetGetsItsKeys) {
    QLineEdit plain;
    plain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
    QTest::keyClicks(&plain, "t1");
    EXPECT_EQ(plain.text(), QStringLiteral("t1"));
    EXPECT_TRUE(app_.Window()->commands.empty());
}

// Holds nest: after two HoldKeys(true), one HoldKeys(false) still leaves keys held, and only the
// second lets 't' become 101.
TEST_F(KeyTableInForce, NothingWhileKeysAreHeldOrNoTableIsInForce) {
    CommandWindow& window = *app_.Window();
    app_.HoldKeys(true);
    app_.HoldKeys(true);
    QTest::keyClick(window.Client(), 't');
    app_.HoldKeys(false);
    QTest::keyClick(window.Client(), 't');
    EXPECT_TRUE(window.commands.empty());
    app_.HoldKeys(false);
    QTest::keyClick(window.Client(), 't');
    EXPECT_EQ(window.commands, std::vector<int>{101});

    // With no table in force the same key gives nothing more.
    app_.SetKeyTable(nullptr);
    QTest::keyClick(window.Client(), 't');
    EXPECT_EQ(window.commands, std::vector<int>{101});
}

// The held keys are posted when the hold ends and pass through the table only once processed,
// still in order: 't' then '1' give 101 then 103.
TEST_F(KeyTableInForce, KeyHeldByABlockingStepBecomesItsCommandAfterwards) {
    CommandWindow& window = *app_.Window();
    {
        InputHold hold(&window);
        QTest::keyClick(window.Client(), 't');
        QTest::keyClick(window.Client(), '1');
        hold.Pump();
        EXPECT_TRUE(window.commands.empty());
    }
    QApplication::processEvents();
    EXPECT_EQ(window.commands, (std::vector<int>{101, 103}));
}

}  // namespace
