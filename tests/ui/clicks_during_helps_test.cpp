// Clicks made while a help plays wait their turn as keys do: each is handled once the help is
// over, by the button it was made on, and one that lands while a dialog is up goes nowhere.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>

#include "ui/commands.h"
#include "ui/table_dialog.h"
#include "work_window_fixture.h"

namespace {

namespace cmd = ui::commands;
using ui_test::SettingsRecord;
using ui_test::WorkWindowFixture;

// A click as the window system queues it: it waits until the program next looks at its input.
void QueueClick(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    const QPointF at = button->rect().center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QCoreApplication::postEvent(
            button,
            new QMouseEvent(type, at, button->mapToGlobal(at), Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
    }
}

// A work window of ZOSUBH on level 3, every problem 52 - 17, that counts the seconds its helps
// wait and queues the clicks asked for at a given second.
struct HelpWindow {
    explicit HelpWindow(const std::string& switches = "NNNNN")
        : w(zotal::Subtraction, SettingsRecord(switches, 'T', 3, "")) {
        w.SetEveryProblem(52, 17);
        window = w.Open();
        w.onWait = [this] {
            ++seconds;
            for (const auto& [second, id] : clicks) {
                if (second == seconds) {
                    QueueClick(w.Button(id));
                }
            }
        };
    }

    // Queues a click on button `id` when the waits have reached `second` (counted from the
    // window's opening).
    void ClickAt(int second, int id) { clicks.emplace_back(second, id); }

    std::string Entry() const { return std::string(zotal::Text(w.f.program.drill.Entry)); }

    WorkWindowFixture w;
    QPointer<ui::TTutorWindow> window;
    int seconds = 0;
    std::vector<std::pair<int, int>> clicks;  // (second, button)
};

TEST(ClicksDuringHelps, AnswerClickedDuringThePictureHelpPlaysWhenThePictureEnds) {
    HelpWindow h;
    ASSERT_NE(h.window, nullptr);
    const zotal::DrillState& d = h.w.f.program.drill;
    h.ClickAt(2, cmd::Answer);

    h.w.Click(cmd::Picture);
    const int pictureSeconds = h.seconds;
    EXPECT_GT(pictureSeconds, 2);
    EXPECT_EQ(d.PictureShown, 'y');
    EXPECT_EQ(d.AdvancePending, 'n');  // the Answer help has not run yet
    EXPECT_EQ(h.Entry(), "    ");

    QApplication::processEvents();  // the click comes through: the Answer help plays
    EXPECT_GT(h.seconds, pictureSeconds);
    EXPECT_EQ(h.Entry(), "  35");
    EXPECT_EQ(d.AdvancePending, 'y');
    const auto shown = h.w.DrawsOf(h.window->Objects().AnswerLabel).back();
    EXPECT_EQ(shown.text.toStdString(), "  35");
    EXPECT_EQ(shown.textPen.textColor.Index(), platform::colors::Magenta);
}

// Whatever button it is, a click during the Answer help is the next command after it, and the
// next command after the Answer help only brings the next problem.
TEST(ClicksDuringHelps, AClickDuringTheAnswerHelpBringsTheNextProblemAfterIt) {
    struct Case {
        const char* name;
        int button;
    };
    const Case cases[] = {
        {"Digit", cmd::DigitCommand(5)},
        {"Exit", cmd::Exit},
        {"Answer", cmd::Answer},
        {"Picture", cmd::Picture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelpWindow h;
        ASSERT_NE(h.window, nullptr);
        const zotal::DrillState& d = h.w.f.program.drill;
        h.ClickAt(2, c.button);

        h.w.Click(cmd::Answer);
        EXPECT_EQ(h.Entry(), "  35");
        EXPECT_EQ(d.AdvancePending, 'y');
        const int helpSeconds = h.seconds;

        QApplication::processEvents();
        EXPECT_EQ(d.AdvancePending, 'n');
        EXPECT_EQ(h.Entry(), "    ");
        EXPECT_EQ(h.w.DrawsOf(h.window->Objects().AnswerLabel).back().text.toStdString(), "    ");
        EXPECT_EQ(h.seconds, helpSeconds);  // no other help
        EXPECT_EQ(d.PictureShown, 'n');
        EXPECT_FALSE(h.window->IsClosing());
        EXPECT_EQ(d.RightCount + d.WrongCount, 0);

        h.w.Click(cmd::DigitCommand(5));  // and the next click is itself again
        EXPECT_EQ(h.Entry(), "   5");
    }
}

// Table clicked during the Picture help opens the table once the picture is over, once; a click
// on the work window that comes while the table is up goes nowhere, as the table is modal.
TEST(ClicksDuringHelps, TableClickedDuringThePictureHelpOpensTheTableOnceAfterIt) {
    HelpWindow h("NNYNY");  // Picture and Table each cost a point
    ASSERT_NE(h.window, nullptr);
    const zotal::DrillState& d = h.w.f.program.drill;
    h.ClickAt(2, cmd::Table);
    h.ClickAt(3, cmd::DigitCommand(7));

    h.w.Click(cmd::Picture);
    EXPECT_EQ(d.DeductionCount, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    int tables = 0;
    QPointer<QWidget> lastSeen;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == lastSeen) {
            return;
        }
        lastSeen = modal;
        EXPECT_NE(qobject_cast<ui::TTableDialog*>(modal), nullptr);
        ++tables;
        QCoreApplication::sendPostedEvents();  // what waits behind the Table click comes now
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    closer.start(0);
    QApplication::processEvents();
    closer.stop();

    EXPECT_EQ(tables, 1);
    EXPECT_EQ(d.DeductionCount, 2);
    EXPECT_EQ(h.Entry(), "    ");
    EXPECT_FALSE(h.window->IsClosing());
}

// A click on the title window's menu, through the window system as the menu bar takes it, is
// that menu's command once the help is over, and once only.
TEST(ClicksDuringHelps, TheTitleMenuClickedDuringAHelpActsOnceAfterIt) {
    HelpWindow h;
    ASSERT_NE(h.window, nullptr);
    auto* bar = h.w.title->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QAction* tutorial = bar->actions().value(0);
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(tutorial->text(), "&Tutorial");
    int triggered = 0;
    QObject::connect(tutorial, &QAction::triggered, [&triggered] { ++triggered; });
    const QPoint at = bar->mapTo(h.w.title, bar->actionGeometry(tutorial).center());
    h.w.onWait = [&, inner = h.w.onWait] {
        inner();
        if (h.seconds == 2) {
            QTest::mouseClick(h.w.title->windowHandle(), Qt::LeftButton, {}, at);
        }
    };

    h.w.Click(cmd::Picture);
    EXPECT_EQ(triggered, 0);
    QApplication::processEvents();
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(h.window->IsClosing());
}

// Clicks during the Answer help on the last worksheet problem: the first finishes the set, and
// the rest find the window closing.
TEST(ClicksDuringHelps, ClicksDuringTheLastAnswerHelpFinishTheSetOnce) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 3, ""));
    {
        std::ofstream worksheet(w.f.Folder() / "subprob.$$$", std::ios::binary);
        for (int i = 0; i < 12; ++i) {
            worksheet << "  52  17    35 ";
        }
    }
    w.f.app->Start();
    w.title = qobject_cast<ui::TMainWindow*>(w.f.app->MainWindow());
    w.title->Command(cmd::PaperworkCorrect);
    QPointer<ui::TTutorWindow> window = w.window = w.OpenWindow();
    ASSERT_NE(window, nullptr);
    w.Type(std::string(11, 'n'));  // on to the twelfth problem
    ASSERT_EQ(w.f.program.drill.Current, 12);
    int seconds = 0;
    w.onWait = [&] {
        if (++seconds == 2) {
            QueueClick(w.Button(cmd::DigitCommand(5)));
            QueueClick(w.Button(cmd::Exit));
        }
    };

    w.Key('a');
    EXPECT_TRUE(w.f.messages.empty());
    const int helpSeconds = seconds;
    QApplication::processEvents();

    ASSERT_EQ(w.f.messages.size(), 1u);
    EXPECT_EQ(w.f.messages[0].first, "All Problems Completed");
    EXPECT_EQ(seconds, helpSeconds);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->IsClosing());
    EXPECT_TRUE(w.KeyTableIs("MAINWIND"));
}

}  // namespace
