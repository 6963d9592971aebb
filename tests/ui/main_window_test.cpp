/*
 * Checks the title window each program opens after StartUp and Start: its caption, the five
 * publisher lines and two bitmaps it places on the stage, its menu, how it draws at two client
 * sizes, and what its keys do. Each test makes its own ProgramFixture, and StartTitleWindow
 * reaches the window through the application's MainWindow cast to TMainWindow. Keys are checked
 * both as real key clicks on the client widget and directly against the MAINWIND key table with
 * TApplication::CommandFor. Help goes through the single HelpEngine instance, whose window must be
 * gone again after Q.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "kit/modal_dialog.h"
#include "platform/control_name.h"
#include "platform/help_engine.h"
#include "platform/resources.h"
#include "ui/commands.h"
#include "ui/main_window.h"
#include "ui_fixture.h"

namespace {

namespace cmd = ui::commands;
using platform::GraphicKind;
using platform::TPoint;

// Per program: its variant and the exact window title it must show, trailing space included.
struct VariantCase {
    const char* name;
    const zotal::Variant* variant;
    const char* title;
};
const VariantCase Variants[] = {
    {"Subtraction", &zotal::Subtraction, "ZOTAL * Vorplex * Subtraction * V3.00 6/93 "},
    {"Addition", &zotal::Addition, "ZOTAL * Vorplex * Addition * V3.00 6/93 "},
};

// Returns null, with a recorded failure, when the main window is not a TMainWindow.
ui::TMainWindow* StartTitleWindow(ui_test::ProgramFixture& f) {
    f.StartUp();
    f.app->Start();
    auto* window = qobject_cast<ui::TMainWindow*>(f.app->MainWindow());
    EXPECT_NE(window, nullptr);
    return window;
}

TEST(TitleWindow, ShowsCaptionPublisherLinesAndPicturesInOrder) {
    for (const VariantCase& c : Variants) {
        SCOPED_TRACE(c.name);
        ui_test::ProgramFixture f(*c.variant);
        ui::TMainWindow* window = StartTitleWindow(f);
        EXPECT_EQ(window->windowTitle().toStdString(), c.title);
        EXPECT_TRUE(window->isMaximized());

        const auto& graphics = window->Picture().Graphics();
        // Seven graphics: five text labels first, then two bitmaps.
        ASSERT_EQ(graphics.size(), 7u);
        const TPoint places[] = {{160, 240}, {170, 270}, {170, 300}, {170, 330}, {100, 400}};
        const int heights[] = {20, 15, 15, 15, 10};
        for (std::size_t k = 0; k < 5; ++k) {
            const platform::DrawItem item = graphics[k]->Snapshot();
            ASSERT_EQ(item.kind, GraphicKind::Label);
            EXPECT_EQ(item.first, places[k]);
            EXPECT_EQ(item.text.toStdString(), f.program.PublisherLines[k + 1]);
            EXPECT_FALSE(item.text.isEmpty());
            EXPECT_EQ(item.textPen.size, heights[k]);
            EXPECT_EQ(item.textPen.font, platform::fonts::Sans);
            EXPECT_EQ(item.textPen.style, platform::styles::Bold);
            EXPECT_FALSE(item.textPen.opaque);
            EXPECT_EQ(item.textPen.textColor.Index(), platform::colors::Black);
            // Every line must fit on the stage.
            EXPECT_LE(item.second.x, platform::Stage::Width);
        }
        // The two bitmaps by resource number, each with its top-left and bottom-right corner.
        const platform::DrawItem koala = graphics[5]->Snapshot();
        EXPECT_EQ(koala.bitmap, 501);
        EXPECT_EQ(koala.first, TPoint(150, 50));
        EXPECT_EQ(koala.second, TPoint(300, 200));
        const platform::DrawItem penguin = graphics[6]->Snapshot();
        EXPECT_EQ(penguin.bitmap, 500);
        EXPECT_EQ(penguin.first, TPoint(400, 50));
        EXPECT_EQ(penguin.second, TPoint(550, 200));
    }
}

TEST(TitleWindow, MenuHasTheSixCommandsWithMnemonics) {
    ui_test::ProgramFixture f(zotal::Subtraction);
    ui::TMainWindow* window = StartTitleWindow(f);
    QStringList texts;
    for (QAction* action : window->menuBar()->actions()) {
        texts << action->text();
    }
    // Six actions in this order, each with & before its mnemonic letter.
    EXPECT_EQ(texts, QStringList({"&Tutorial", "&Paperwork Print", "Paperwork &Correct", "&Help",
                                  "&Options", "&Quit"}));
}

TEST(TitleWindow, PicturesAppearOnScreenAtBothSizes) {
    ui_test::ProgramFixture f(zotal::Addition);
    ui::TMainWindow* window = StartTitleWindow(f);
    window->showNormal();
    for (const QSize size : {QSize(640, 480), QSize(1280, 960)}) {
        SCOPED_TRACE(size.width());
        // The client is fixed at the size and the window fitted around it; the stage scale is the
        // client width over 640, so 1280 gives 2.0.
        window->Client()->setFixedSize(size);
        window->adjustSize();
        QApplication::processEvents();
        const double scale = size.width() / 640.0;
        EXPECT_DOUBLE_EQ(window->ClientStage().Scale(), scale);
        // The penguin spans 400 to 550 across and 50 to 200 down, so (475, 125) is its middle,
        // (950, 250) at scale 2; (620, 20) lies right of both pictures.
        const QImage image = window->Client()->grab().toImage();
        ASSERT_EQ(image.size(), size);
        // The penguin's middle is drawn, the stage's empty corner keeps the background.
        EXPECT_NE(image.pixelColor(int(475 * scale), int(125 * scale)), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(int(620 * scale), int(20 * scale)), QColor(Qt::white));
    }
}

TEST(TitleWindow, HelpKeyShowsTheProgramsHelpAndQuitReleasesIt) {
    for (const VariantCase& c : Variants) {
        SCOPED_TRACE(c.name);
        ui_test::ProgramFixture f(*c.variant);
        ui::TMainWindow* window = StartTitleWindow(f);
        // H on the client opens help; its window is reached through the HelpEngine singleton.
        QTest::keyClick(window->Client(), Qt::Key_H, Qt::NoModifier);
        QTextBrowser* help = platform::HelpEngine::Instance().Window();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        // The help file's own title, not its name.
        const QString program = c.variant->Subtracts() ? "ZOSUBH" : "ZOADDH";
        EXPECT_TRUE(help->windowTitle().startsWith(program + " Help - "))
            << help->windowTitle().toStdString();
        EXPECT_FALSE(help->windowTitle().contains(".hlp"));
        EXPECT_FALSE(help->toPlainText().isEmpty());

        // Q closes the title window, and the engine then holds no help window.
        QTest::keyClick(window->Client(), Qt::Key_Q, Qt::NoModifier);
        QApplication::processEvents();
        EXPECT_EQ(platform::HelpEngine::Instance().Window(), nullptr);
        EXPECT_FALSE(window->isVisible());
    }
}

TEST(TitleWindow, KeysOfMainTableReachTheirCommands) {
    ui_test::ProgramFixture f(zotal::Subtraction);
    StartTitleWindow(f);
    const platform::KeyTable* table = platform::Resources::Instance().FindKeyTable("MAINWIND");
    ASSERT_NE(table, nullptr);
    struct KeyCase {
        Qt::Key key;
        const char* text;
        int command;
    };
    // Each case gives a key code with the text it carries: upper and lower case letters reach the
    // same command, Return and T both give 103, and x gives 0.
    const KeyCase cases[] = {
        {Qt::Key_Return, "\r", 103}, {Qt::Key_T, "T", 103}, {Qt::Key_T, "t", 103},
        {Qt::Key_P, "p", 104},       {Qt::Key_C, "C", 105}, {Qt::Key_H, "h", 106},
        {Qt::Key_O, "o", 167},       {Qt::Key_Q, "Q", 101}, {Qt::Key_X, "x", 0}};
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.text);
        const QKeyEvent event(QEvent::KeyPress, c.key, Qt::NoModifier, QString::fromLatin1(c.text));
        EXPECT_EQ(platform::TApplication::CommandFor(*table, event), c.command);
    }
    // With Alt held, T no longer matches and CommandFor returns 0.
    const QKeyEvent alt(QEvent::KeyPress, Qt::Key_T, Qt::AltModifier, QStringLiteral("t"));
    EXPECT_EQ(platform::TApplication::CommandFor(*table, alt), 0);
}

TEST(TitleWindow, OptionsKeyOpensTheDialogWithTheStoredLevel) {
    ui_test::ProgramFixture f(zotal::Addition);
    // Level 5 is stored, so the sixth level button must be checked when O opens the dialog.
    f.WriteSettingsFile(ui_test::SettingsRecord("NNNNN", 'D', 5, "Mia"));
    ui::TMainWindow* window = StartTitleWindow(f);
    // seen is set inside the callback, since a failed ASSERT there returns only from the callback.
    bool seen = false;
    const bool opened = zotal::testing::WithModal(
        [&] { QTest::keyClick(window->Client(), Qt::Key_O, Qt::NoModifier); },
        [&](QWidget& dialog) {
            auto* level =
                dialog.findChild<QAbstractButton*>(platform::ControlName(cmd::FirstLevel + 5));
            ASSERT_NE(level, nullptr);
            seen = level->isChecked();
        });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(seen);
}

}  // namespace
