// A window outlives every command that runs in it: the window manager's close that arrives
// while a command pumps events (the picture break, a wait) ends the step, keeps what was counted,
// and the window goes only after the command has returned. A new problem on screen never shows
// the answer of the one before.

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <fstream>

#include "kit/modal_dialog.h"
#include "ui/commands.h"
#include "work_window_fixture.h"

namespace {

using namespace ui_test;

// What the window system sends when the title bar's close button or Alt+F4 is used: a close
// event delivered to the window's native window, from the event loop.
void PostWindowSystemClose(QWidget* window) {
    ASSERT_NE(window->windowHandle(), nullptr);
    QCoreApplication::postEvent(window->windowHandle(), new QCloseEvent());
}

void WriteWorksheet(const WorkWindowFixture& w, int top, int bottom) {
    std::ofstream file(w.f.Folder() / "subprob.$$$", std::ios::binary);
    for (int i = 1; i <= 12; ++i) {
        char record[16];
        std::snprintf(record, sizeof record, "%4d%4d  %4d ", top, bottom, top - bottom);
        file << record;
    }
}

TEST(WindowLifetime, ClosedInsideABreakFrameTheWindowOutlivesTheCommand) {
    for (const zotal::Variant* variant : {&zotal::Subtraction, &zotal::Addition}) {
        SCOPED_TRACE(variant->OperationWord);
        WorkWindowFixture w(*variant, SettingsRecord("NNNNN", 'T', 3, ""));
        w.SetEveryProblem(31, 12);
        ASSERT_NE(w.Open(), nullptr);
        QPointer<ui::TTutorWindow> window = w.window;
        w.f.program.drill.RightCount = 9;
        // Frames that last a while, so the break pumps events again and again after the close,
        // as it does on a real screen.
        window->Pacing().frame = std::chrono::milliseconds(20);
        int lastFrame = 0;
        bool aliveAfterTheClose = false;
        window->Pacing().afterFrame = [&](int frame) {
            lastFrame = frame;
            if (frame == 3) {
                PostWindowSystemClose(window);
            }
            if (frame == 4) {
                aliveAfterTheClose = !window.isNull();  // the close came in between
            }
        };
        w.f.script = {8192, 0};  // the bouncing koala: hundreds of frames if nothing ends it
        w.AnswerRight();

        // The close was taken at the next pump: the frame loop ended there.
        EXPECT_FALSE(aliveAfterTheClose);  // no frame 4 was drawn
        EXPECT_EQ(lastFrame, 3);
        ASSERT_FALSE(window.isNull()) << "freed while its command ran";
        EXPECT_TRUE(window->IsClosing());
        EXPECT_EQ(w.f.program.drill.RightCount, 10);  // the answer that started the break
        EXPECT_EQ(w.f.program.drill.WrongCount, 0);
        EXPECT_TRUE(w.f.messages.empty());
        EXPECT_TRUE(w.KeyTableIs("MAINWIND"));

        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << "the window must go once the command has returned";
    }
}

// The Answer help waits second by second. A close in the middle ends that wait and every later
// one at once (the clock stands still from then on: only the close can end them), the help's
// steps finish without pauses, what the command counted stays counted, and the window goes
// once the command has returned.
TEST(WindowLifetime, ClosedDuringTheAnswerHelpEveryLaterWaitEndsAtOnce) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNYN", 'T', 3, ""));
    w.SetEveryProblem(52, 17);
    ASSERT_NE(w.Open(), nullptr);
    QPointer<ui::TTutorWindow> window = w.window;
    int waits = 0;
    int afterClose = 0;
    bool closed = false;
    const std::function<bool()> fixtureHook = w.f.program.WaitHook;
    w.f.program.WaitHook = [&] {
        const bool go = fixtureHook();
        if (closed) {
            --w.f.now;  // the clock stands still
            if (++afterClose > 200) {
                return false;  // a wait that would never end: stop, and fail below
            }
        } else if (++waits == 3) {
            PostWindowSystemClose(window);
            closed = true;
        }
        return go;
    };
    w.Key('a');

    EXPECT_LE(afterClose, 12) << "waits went on after the close";
    ASSERT_FALSE(window.isNull()) << "freed while its command ran";
    EXPECT_TRUE(window->IsClosing());
    EXPECT_EQ(w.f.program.drill.DeductionCount, 1);           // the help was asked for
    EXPECT_EQ(zotal::Text(w.f.program.drill.Entry), "  35");  // its steps still ended right
    EXPECT_TRUE(w.f.messages.empty());
    EXPECT_TRUE(w.KeyTableIs("MAINWIND"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST(WindowLifetime, ANewWindowNeverShowsTheAnswerOfTheProblemBefore) {
    struct ReopenCase {
        const char* name;
        char leaveWith;  // 'x' a wrong answer, 'a' the Answer help
        int reopenWith;  // the title window's command
    };
    const ReopenCase cases[] = {
        {"WrongThenPaperworkCorrect", 'x', ui::commands::PaperworkCorrect},
        {"WrongThenTutorial", 'x', ui::commands::Tutorial},
        {"AnswerThenTutorial", 'a', ui::commands::Tutorial},
        {"WrongThenOptions", 'x', ui::commands::Options},
    };
    for (const ReopenCase& c : cases) {
        SCOPED_TRACE(c.name);
        WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, ""));
        WriteWorksheet(w, 52, 17);
        w.f.app->Start();
        w.title = qobject_cast<ui::TMainWindow*>(w.f.app->MainWindow());
        w.title->Command(ui::commands::PaperworkCorrect);
        w.window = w.OpenWindow();
        ASSERT_NE(w.window, nullptr);
        if (c.leaveWith == 'x') {
            w.Type("9");
            w.Key(Qt::Key_Return);
        } else {
            w.Key('a');
        }
        ASSERT_EQ(w.f.program.drill.AdvancePending, 'y');
        ASSERT_EQ(zotal::Text(w.f.program.drill.CorrectText), "  35");
        PostWindowSystemClose(w.window);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(w.OpenWindow(), nullptr);

        if (c.reopenWith == ui::commands::Options) {
            zotal::testing::WithModal(
                [&] { w.title->Command(ui::commands::Options); },
                [](QWidget& dialog) {
                    QTest::keyClick(dialog.findChild<QWidget*>(QStringLiteral("control165")),
                                    Qt::Key_Space);  // EXIT: a new set
                });
            w.title->Command(ui::commands::Tutorial);
        } else {
            w.title->Command(c.reopenWith);
        }
        w.window = w.OpenWindow();
        ASSERT_NE(w.window, nullptr);
        EXPECT_EQ(w.f.program.drill.AdvancePending, 'n');
        EXPECT_EQ(w.f.program.drill.PictureShown, 'n');
        const auto answers = w.DrawsOf(w.window->Objects().AnswerLabel);
        ASSERT_FALSE(answers.empty());
        EXPECT_EQ(answers.back().text.toStdString(), "    ");
        // The child's first key is a digit, not a move to the next problem.
        const int16_t current = w.f.program.drill.Current;
        w.Key('5');
        EXPECT_EQ(zotal::Text(w.f.program.drill.Entry), "   5");
        EXPECT_EQ(w.f.program.drill.Current, current);
    }
}

}  // namespace
