/*
 * Drives the options dialog of both programs through the real title window: each test builds a
 * ProgramFixture, may write a settings record, calls StartUp, then opens the dialog with
 * RunOptions and works its controls inside the modal loop. Controls are found by the object name
 * platform::ControlName gives each command id, so a renamed control fails the lookup rather than a
 * wrong one being clicked. After the dialog closes, the tests read the fixture's settings and
 * drill state, the bytes of zotal.$$$ and the messages shown. Every test keeps the order StartUp,
 * then Start, then the options command.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <functional>

#include "kit/modal_dialog.h"
#include "platform/control_name.h"
#include "ui/commands.h"
#include "ui/level_dialog.h"
#include "ui/main_window.h"
#include "ui_fixture.h"

namespace {

namespace cmd = ui::commands;

// Opens the options dialog from the title window and lets `drive` work it while it runs.
void RunOptions(ui_test::ProgramFixture& f, const std::function<void(QWidget&)>& drive) {
    f.app->Start();
    // MainWindow is read only after Start has opened the title window; a failed cast ends this
    // helper at the ASSERT before CmOptions could run.
    auto* window = qobject_cast<ui::TMainWindow*>(f.app->MainWindow());
    ASSERT_NE(window, nullptr);
    // WithModal runs CmOptions and calls drive with the dialog while its modal loop is open; the
    // test fails if it returns false.
    EXPECT_TRUE(zotal::testing::WithModal([&] { window->CmOptions(); }, drive));
}

QAbstractButton* Button(QWidget& dialog, int id) {
    // A missing button is reported with its id and comes back as null.
    auto* button = dialog.findChild<QAbstractButton*>(platform::ControlName(id));
    EXPECT_NE(button, nullptr) << id;
    return button;
}

QLineEdit* NameEdit(QWidget& dialog) {
    return dialog.findChild<QLineEdit*>(platform::ControlName(cmd::NameEdit));
}

TEST(LevelDialog, IsSetUpFromTheSettingsFile) {
    ui_test::ProgramFixture f(zotal::Subtraction);
    // The five Y/N letters line up with the switches checked below in their order (Y, N, Y, N, Y
    // against SubtractWrong through DeductAnswer), level 3 is the fourth level button, and the
    // trailing 'Y' shows as NoBreak checked.
    f.WriteSettingsFile(ui_test::SettingsRecord("YNYNY", 'X', 3, "Ann", 'Y'));
    f.StartUp();
    RunOptions(f, [](QWidget& dialog) {
        EXPECT_EQ(NameEdit(dialog)->text(), "Ann");
        for (int level = 0; level < 6; ++level) {
            EXPECT_EQ(Button(dialog, cmd::FirstLevel + level)->isChecked(), level == 3) << level;
        }
        // Subtraction stops at six level buttons: no control bears the name of the seventh id.
        EXPECT_EQ(dialog.findChild<QAbstractButton*>(platform::ControlName(cmd::FirstLevel + 6)),
                  nullptr);  // six levels
        EXPECT_TRUE(Button(dialog, cmd::ModeTest)->isChecked());
        EXPECT_FALSE(Button(dialog, cmd::ModeTutorial)->isChecked());
        const std::pair<int, bool> boxes[] = {
            {cmd::SubtractWrong, true},  {cmd::DivideByTime, false}, {cmd::DeductLookup, true},
            {cmd::DeductPicture, false}, {cmd::DeductAnswer, true},  {cmd::NoBreak, true}};
        for (const auto& [id, on] : boxes) {
            EXPECT_EQ(Button(dialog, id)->isChecked(), on) << id;
        }
        // The trailing spaces are part of the label text as the dialog sets it.
        EXPECT_EQ(Button(dialog, cmd::DivideByTime)->text(), "Divide by Time       ");
    });
}

TEST(LevelDialog, AdditionOffersSevenLevels) {
    ui_test::ProgramFixture f(zotal::Addition);
    f.StartUp();
    RunOptions(f, [](QWidget& dialog) {
        // Addition has a seventh level button; with no settings file written, the first level
        // button starts checked.
        EXPECT_EQ(Button(dialog, cmd::FirstLevel + 6)->text(), "11-999, 3 Rows");
        EXPECT_EQ(Button(dialog, cmd::FirstLevel + 3)->text(), "11-99, 2 Rows");
        EXPECT_TRUE(Button(dialog, cmd::FirstLevel)->isChecked());
    });
}

// Every choice inside its frame and whole, the switches clear of the Mode frame, all inside
// the dialog, at the size the title window gives it; the texts at their full size.
TEST(LevelDialog, EveryControlStaysInsideItsFrameAtEverySize) {
    // A fresh fixture for each variant and size, so each dialog takes its size from a title window
    // restored and resized just before it opens.
    for (const zotal::Variant* variant : {&zotal::Subtraction, &zotal::Addition}) {
        for (const QSize size :
             {QSize(640, 480), QSize(800, 600), QSize(1280, 1024), QSize(1920, 1080)}) {
            SCOPED_TRACE(size.width());
            ui_test::ProgramFixture f(*variant);
            f.StartUp();
            f.app->Start();
            QWidget* title = f.app->MainWindow();
            ASSERT_NE(title, nullptr);
            title->showNormal();
            title->resize(size);
            QApplication::processEvents();
            RunOptions(f, [&](QWidget& dialog) {
                // The expected text size scales 12 pixels at a dialog width of 480: a 600-wide
                // dialog gives round(12 * 600 / 480.0) = 15, and a button font of 14 still passes,
                // allowing for rounding.
                const long fontSize = std::lround(12 * dialog.width() / 480.0);
                auto* level = dialog.findChild<QWidget*>(platform::ControlName(cmd::LevelGroup));
                auto* mode = dialog.findChild<QWidget*>(platform::ControlName(cmd::ModeGroup));
                ASSERT_NE(level, nullptr);
                ASSERT_NE(mode, nullptr);
                EXPECT_FALSE(level->geometry().intersects(mode->geometry()));
                // Checks one button: inside the dialog, inside its frame when one is given and
                // otherwise clear of the Mode frame, at least as wide as its size hint so its text
                // is not cut, and with a font near the scaled size.
                auto inside = [&](int id, const QWidget* frame) {
                    SCOPED_TRACE(id);
                    QAbstractButton* b = Button(dialog, id);
                    ASSERT_NE(b, nullptr);
                    EXPECT_TRUE(dialog.rect().contains(b->geometry()));
                    if (frame != nullptr) {
                        EXPECT_TRUE(frame->geometry().contains(b->geometry()));
                    } else {
                        EXPECT_FALSE(b->geometry().intersects(mode->geometry()));
                    }
                    EXPECT_LE(b->sizeHint().width(), b->width());
                    EXPECT_GE(b->font().pixelSize(), fontSize - 1);
                };
                for (int id = cmd::FirstLevel; id < cmd::FirstLevel + variant->LevelCount; ++id) {
                    inside(id, level);
                }
                for (int id :
                     {cmd::ModeTutorial, cmd::ModeDrill, cmd::ModeTest, cmd::ModeStandard}) {
                    inside(id, mode);
                }
                // The switches from SubtractWrong to DeductAnswer are walked as a run of
                // consecutive ids; NoBreak is checked on its own after them.
                for (int id = cmd::SubtractWrong; id <= cmd::DeductAnswer; ++id) {
                    inside(id, nullptr);
                }
                inside(cmd::NoBreak, nullptr);
            });
        }
    }
}

// What SAVE and EXIT apply in each program, and what SAVE does when the file cannot take it, is
// the engine's (ApplyOptions); the dialog hands it what its controls show.
TEST(LevelDialog, SaveHandsTheControlsToTheEngine) {
    ui_test::ProgramFixture f(zotal::Subtraction);
    // Level 1, mode 'T', name Bo, every switch N; the file's bytes are kept to compare after SAVE.
    f.WriteSettingsFile(ui_test::SettingsRecord("NNNNN", 'T', 1, "Bo"));
    f.StartUp();
    const std::string before = f.ReadFile("zotal.$$$");
    // A nonzero count and a clock moved on by 600 make a reset visible: RightCount must go back to
    // 0 and StartTime take the new time.
    f.program.drill.RightCount = 4;
    f.now += 600;
    RunOptions(f, [&](QWidget& dialog) {
        QTest::mouseClick(Button(dialog, cmd::FirstLevel + 2), Qt::LeftButton);
        QTest::mouseClick(Button(dialog, cmd::ModeDrill), Qt::LeftButton);
        // DivideByTime starts off (N), so one click turns it on and SAVE stores 'Y'.
        QTest::mouseClick(Button(dialog, cmd::DivideByTime), Qt::LeftButton);
        NameEdit(dialog)->setText("Cy");
        QTest::mouseClick(Button(dialog, cmd::Save), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    });
    const zotal::Settings& s = f.program.settings;
    EXPECT_EQ(s.Level, 2);
    EXPECT_EQ(s.Mode, 'D');
    EXPECT_EQ(zotal::Text(s.Name), "Cy");
    EXPECT_EQ(s.DivideByTime, 'Y');
    EXPECT_NE(zotal::Text(s.Caption).find("0-20"), std::string_view::npos);
    // A new set: counters and clock start again.
    EXPECT_EQ(f.program.drill.RightCount, 0);
    EXPECT_EQ(f.program.drill.StartTime, f.now);

    const std::string after = f.ReadFile("zotal.$$$");
    // SAVE rewrites in place: the file keeps its length and its first 200 bytes, and the 13 bytes
    // from offset 200 take the new values.
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.substr(200, 13), std::string("NYNNND 2 10Cy"));
    EXPECT_EQ(after.substr(0, 200), before.substr(0, 200));
}

// A SAVE that cannot write says so once, naming the file and why, and the choices apply all the
// same (the causes themselves are the settings file's to find).
TEST(LevelDialog, SaveThatCannotWriteSaysWhyOnce) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> spoil;
        // A null cause means the write succeeded and no message may appear.
        const char* cause;  // none: saved, nothing said
    };
    // Each case damages zotal.$$$ after StartUp has read it, so the dialog opens with good
    // settings and only the write at SAVE meets the damage; 150 bytes ends the file before offset
    // 200, where the record lies in the test above.
    const Case cases[] = {
        {"Saved", [](const auto&) {}, nullptr},
        {"NoFile", [](const auto& file) { std::filesystem::remove(file); }, "does not exist"},
        {"EndsBeforeTheRecord", [](const auto& file) { std::filesystem::resize_file(file, 150); },
         "too short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui_test::ProgramFixture f(zotal::Subtraction);
        f.WriteSettingsFile(ui_test::SettingsRecord("NNNNN", 'T', 1, "Bo"));
        f.StartUp();
        const std::filesystem::path file = f.Folder() / "zotal.$$$";
        c.spoil(file);
        RunOptions(f, [&](QWidget& dialog) {
            QTest::mouseClick(Button(dialog, cmd::FirstLevel + 2), Qt::LeftButton);
            QTest::mouseClick(Button(dialog, cmd::Save), Qt::LeftButton);
        });
        // Level 2 applies even when the write fails.
        EXPECT_EQ(f.program.settings.Level, 2);
        if (c.cause == nullptr) {
            EXPECT_TRUE(f.messages.empty());
            continue;
        }
        // Exactly one message, whose second part is "Options" and whose text names the full path
        // and the cause.
        ASSERT_EQ(f.messages.size(), 1u);
        const QString& text = f.messages[0].first;
        EXPECT_EQ(f.messages[0].second, "Options");
        EXPECT_TRUE(text.contains(QString::fromStdString(file.string()))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.cause))) << text.toStdString();
    }
}

TEST(LevelDialog, EnterAndEscapeLeaveEverythingAsItWas) {
    // Both keys close the dialog without applying anything: level, switch, counter and start time
    // stay as they were, though a level and a switch were clicked and the clock moved on by 60.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        ui_test::ProgramFixture f(zotal::Subtraction);
        f.WriteSettingsFile(ui_test::SettingsRecord("NNNNN", 'T', 1, "Bo"));
        f.StartUp();
        f.program.drill.RightCount = 3;
        const int32_t start = f.program.drill.StartTime;
        f.now += 60;
        RunOptions(f, [&](QWidget& dialog) {
            QTest::mouseClick(Button(dialog, cmd::FirstLevel + 4), Qt::LeftButton);
            QTest::mouseClick(Button(dialog, cmd::SubtractWrong), Qt::LeftButton);
            NameEdit(dialog)->clearFocus();
            QTest::keyClick(&dialog, key);
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(f.program.settings.Level, 1);
        EXPECT_NE(f.program.settings.SubtractWrong, 'Y');
        EXPECT_EQ(f.program.drill.RightCount, 3);
        EXPECT_EQ(f.program.drill.StartTime, start);
    }
}

// "Alexandrina" has 11 characters; the field keeps the first eight, "Alexandr".
TEST(LevelDialog, NameTakesAtMostEightCharacters) {
    ui_test::ProgramFixture f(zotal::Addition);
    f.WriteSettingsFile(ui_test::SettingsRecord("NNNNN", 'T', 0, ""));
    f.StartUp();
    RunOptions(f, [](QWidget& dialog) {
        QLineEdit* edit = NameEdit(dialog);
        edit->setFocus();
        QTest::keyClicks(edit, "Alexandrina");
        EXPECT_EQ(edit->text(), "Alexandr");
        QTest::mouseClick(Button(dialog, cmd::Save), Qt::LeftButton);
    });
    EXPECT_EQ(zotal::Text(f.program.settings.Name), "Alexandr");
    // In Addition's file the name takes 20 bytes from offset 11: the eight letters, then 12 zero
    // bytes.
    EXPECT_EQ(f.ReadFile("zotal.$$$").substr(11, 20),
              std::string("Alexandr") + std::string(12, '\0'));
}

// The settings keep one ISO-8859-1 byte per character, so the name field takes only such
// characters, typed or pasted; what it refuses never reaches the file as '?'.
TEST(LevelDialog, NameTakesOnlyCharactersTheSettingsCanKeep) {
    enum class Input { Typed, Pasted };
    // Typed input sends each QChar as the text of a key event; pasted input goes through the
    // clipboard and the Paste shortcut. U+011F has no ISO-8859-1 byte and is dropped while U+00C7
    // stays as 0xC7; "Zoe" with a combining diaeresis is pasted and shows as the single U+00EB, so
    // pasted text is composed before it is filtered. "\xC7\x61la" spells the a as \x61 because in
    // "\xC7ala" the a would be read as a further hex digit of the escape.
    const struct {
        const char* name;
        Input input;
        QString entered;
        QString shown;
        std::string stored;
    } cases[] = {
        {"TypedAccent", Input::Typed, QStringLiteral("Zo\u00eb"), QStringLiteral("Zo\u00eb"),
         "Zo\xEB"},
        {"TypedNordic", Input::Typed, QStringLiteral("\u00d8ystein"),
         QStringLiteral("\u00d8ystein"), "\xD8ystein"},
        {"TypedOutside", Input::Typed, QStringLiteral("\u00c7a\u011fla"),
         QStringLiteral("\u00c7ala"), "\xC7\x61la"},
        {"PastedOutside", Input::Pasted, QStringLiteral("\u00c7a\u011fla"),
         QStringLiteral("\u00c7ala"), "\xC7\x61la"},
        {"PastedLetterAndAccent", Input::Pasted, QStringLiteral("Zoe\u0308"),
         QStringLiteral("Zo\u00eb"), "Zo\xEB"},
        {"PastedControlsAndEmoji", Input::Pasted, QStringLiteral("Bo\t\n\U0001F600"),
         QStringLiteral("Bo"), "Bo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui_test::ProgramFixture f(zotal::Subtraction);
        f.WriteSettingsFile(ui_test::SettingsRecord("NNNNN", 'T', 0, ""));
        f.StartUp();
        RunOptions(f, [&](QWidget& dialog) {
            QLineEdit* edit = NameEdit(dialog);
            edit->setFocus();
            if (c.input == Input::Typed) {
                for (const QChar ch : c.entered) {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ch);
                    QApplication::sendEvent(edit, &press);
                }
            } else {
                QGuiApplication::clipboard()->setText(c.entered);
                QTest::keySequence(edit, QKeySequence::Paste);
            }
            EXPECT_EQ(edit->text(), c.shown);
            QTest::mouseClick(Button(dialog, cmd::Save), Qt::LeftButton);
        });
        EXPECT_EQ(zotal::Text(f.program.settings.Name), c.stored);
        // In Subtraction's file the name starts at offset 211, and the zero byte after it is
        // checked along with it.
        EXPECT_EQ(f.ReadFile("zotal.$$$").substr(211, c.stored.size() + 1), c.stored + '\0');
    }
}

// A damaged file: a level outside the table checks no level button, and leaving without a pick
// gives level 0; a correction's mode 'P' is never shown, the stored mode is.
TEST(LevelDialog, DamagedLevelAndPaperworkModeAreSettled) {
    ui_test::ProgramFixture f(zotal::Subtraction);
    // Level 9 lies outside the six-level table and the stored mode is 'S'; Mode is then set to 'P'
    // in memory after StartUp, before the dialog reads it.
    f.WriteSettingsFile(ui_test::SettingsRecord("NNNNN", 'S', 9, ""));
    f.StartUp();
    f.program.settings.Mode = 'P';
    RunOptions(f, [](QWidget& dialog) {
        for (int level = 0; level < 6; ++level) {
            EXPECT_FALSE(Button(dialog, cmd::FirstLevel + level)->isChecked());
        }
        EXPECT_TRUE(Button(dialog, cmd::ModeStandard)->isChecked());
        // Leaving by EXIT without picking a level must still settle level and mode, as checked
        // below.
        QTest::mouseClick(Button(dialog, cmd::ExitDialog), Qt::LeftButton);
    });
    EXPECT_EQ(f.program.settings.Level, 0);
    EXPECT_EQ(f.program.settings.Mode, 'S');
    EXPECT_EQ(f.program.drill.ProblemCount, 21);
}

}  // namespace
