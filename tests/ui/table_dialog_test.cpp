/*
 * Tests the table dialog that the t key opens from the work window: its lines match the engine's
 * facts in order on yellow, its scroll bar stands out and follows the wheel, OK, Enter and Escape
 * close it without a repaint of the work window, a double-click leaves it open, and its list is
 * filled anew on each opening. RunTable drives every test: it presses t, hands the modal dialog to
 * a callback while it runs, and reports whether the callback closed it.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/basic_facts.h"
#include "kit/modal_dialog.h"
#include "ui/commands.h"
#include "ui/table_dialog.h"
#include "work_window_fixture.h"

namespace {

namespace cmd = ui::commands;
using ui_test::SettingsRecord;
using ui_test::WorkWindowFixture;

// Presses t in the work window and lets `drive` work the table dialog while it runs; answers
// whether the dialog was there and closed again.
bool RunTable(WorkWindowFixture& w, const std::function<void(ui::TTableDialog&)>& drive) {
    bool closed = false;
    // WithModal runs the first lambda and calls the second with the modal widget that comes up
    // meanwhile; its result says whether one came up at all.
    const bool opened = zotal::testing::WithModal([&] { w.Key('t'); },
                                                  [&](QWidget& modal) {
                                                      auto* dialog =
                                                          qobject_cast<ui::TTableDialog*>(&modal);
                                                      // ASSERT_NE inside this void lambda returns from the
                                                      // lambda only, so `drive` is skipped and `closed`
                                                      // stays false.
                                                      ASSERT_NE(dialog, nullptr);
                                                      drive(*dialog);
                                                      // Lets a close started by `drive` take effect before
                                                      // the visibility is read.
                                                      QApplication::processEvents();
                                                      closed = !dialog->isVisible();
                                                  });
    EXPECT_TRUE(opened);
    return closed;
}

// Finds the list by the control name of the TableList command; null when the dialog has no such
// child, which every caller asserts.
QListWidget* ListOf(QWidget& dialog) {
    return dialog.findChild<QListWidget*>(platform::ControlName(cmd::TableList));
}

// Which facts and in what text is the engine's business (BasicFacts); here, that the list shows
// exactly those lines, in that order, on yellow.
TEST(TableDialog, ListsTheFactsInOrder) {
    for (const zotal::Variant* variant : {&zotal::Subtraction, &zotal::Addition}) {
        SCOPED_TRACE(std::string(variant->ProgramName));
        WorkWindowFixture w(*variant, SettingsRecord("NNNNN", 'T', 2, ""));
        ASSERT_NE(w.Open(), nullptr);
        const std::vector<zotal::BasicFact> facts = zotal::BasicFacts(*variant);
        RunTable(w, [&](ui::TTableDialog& dialog) {
            const platform::TListBox& list = dialog.List();
            // The count is asserted first so the loop below cannot index past `facts`.
            ASSERT_EQ(list.Count(), static_cast<int>(facts.size()));
            for (int i = 0; i < list.Count(); ++i) {
                EXPECT_EQ(list.Line(i),
                          zotal::FactLine(*variant, facts[static_cast<std::size_t>(i)]))
                    << i;
            }
            // Sorted by the list itself, the facts keep the order they were written in.
            QListWidget* widget = ListOf(dialog);
            ASSERT_NE(widget, nullptr);
            EXPECT_TRUE(widget->isSortingEnabled());
            EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(255, 255, 0));
            EXPECT_EQ(widget->palette().color(QPalette::Base), QColor(255, 255, 0));
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
    }
}

// Share of the pixels of `widget` that stand out from the yellow of the dialog.
double ContrastWithYellow(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    int standing = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel stands out when its blue is above 80 or its red and green add up below 400:
            // yellow (255, 255, 0) has blue 0 and red plus green 510, so it does not; black counts
            // through 0 < 400, white through blue 255.
            standing += (c.blue() > 80 || c.red() + c.green() < 400) ? 1 : 0;
        }
    }
    // max(1, ...) keeps an empty grab from dividing by zero; it then gives 0.
    return standing / double(std::max(1, image.width() * image.height()));
}

TEST(TableDialog, TheScrollBarStandsOutAndTheWheelScrolls) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'T', 2, ""));
    ASSERT_NE(w.Open(), nullptr);
    RunTable(w, [&](ui::TTableDialog& d) {
        QListWidget* list = ListOf(d);
        ASSERT_NE(list, nullptr);
        QScrollBar* bar = list->verticalScrollBar();
        ASSERT_TRUE(bar->isVisible());
        // Over 80 % of the bar's pixels must stand out, under 30 % of the viewport's.
        EXPECT_GT(ContrastWithYellow(*bar), 0.8);
        EXPECT_LT(ContrastWithYellow(*list->viewport()), 0.3);  // the lines stand on yellow

        QApplication::processEvents();  // the list lays out its lines
        // A maximum above 0 means more lines than fit, so the wheel has room to move the bar.
        ASSERT_GT(bar->maximum(), 0);
        ASSERT_EQ(bar->value(), 0);
        const QPoint at = list->viewport()->rect().center();
        // An angle delta of (0, -120) is one notch toward the user, which scrolls down and raises
        // the bar's value; (0, 120) below scrolls back.
        QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &wheel);
        EXPECT_GT(bar->value(), 0);
        const int down = bar->value();
        QWheelEvent back(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &back);
        EXPECT_LT(bar->value(), down);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
}

TEST(TableDialog, OkEnterAndEscapeCloseIt) {
    struct CloseCase {
        const char* name;
        std::function<void(ui::TTableDialog&)> action;
    };
    const CloseCase cases[] = {
        {"Ok",
         [](ui::TTableDialog& d) {
             auto* ok = d.findChild<QAbstractButton*>(platform::ControlName(cmd::TableOk));
             ASSERT_NE(ok, nullptr);
             EXPECT_EQ(ok->text(), "OK");
             QTest::mouseClick(ok, Qt::LeftButton);
         }},
        {"Enter", [](ui::TTableDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }},
        {"EnterInTheList",
         [](ui::TTableDialog& d) {
             // The list gets the focus first so Return reaches the list itself, not only the
             // dialog.
             ListOf(d)->setFocus();
             QTest::keyClick(ListOf(d), Qt::Key_Return);
         }},
        {"Escape", [](ui::TTableDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNN", 'D', 2, ""));
        ASSERT_NE(w.Open(), nullptr);
        // Draws counted before the dialog opens; the same count afterwards means closing it caused
        // no repaint of the work window.
        const std::size_t draws = w.window->DrawRecord().size();
        EXPECT_TRUE(RunTable(w, c.action));
        EXPECT_EQ(w.window->DrawRecord().size(), draws);  // the table needs no repaint
    }
}

TEST(TableDialog, DoubleClickOnALineDoesNothing) {
    WorkWindowFixture w(zotal::Addition, SettingsRecord("NNNNN", 'T', 2, ""));
    ASSERT_NE(w.Open(), nullptr);
    int count = 0;
    // RunTable gives false here because the dialog is still visible after the double-click.
    EXPECT_FALSE(RunTable(w, [&](ui::TTableDialog& d) {
        QListWidget* list = ListOf(d);
        ASSERT_NE(list, nullptr);
        const QRect line = list->visualItemRect(list->item(3));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, line.center());
        count = list->count();
    }));
    // The list still holds its 121 lines after the double-click.
    EXPECT_EQ(count, 121);
}

TEST(TableDialog, IsFilledAfreshEachTime) {
    WorkWindowFixture w(zotal::Subtraction, SettingsRecord("NNNNY", 'T', 2, ""));
    ASSERT_NE(w.Open(), nullptr);
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        int lines = 0;
        RunTable(w, [&](ui::TTableDialog& d) {
            lines = d.List().Count();
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        // Each opening must show 231 lines; a list that kept the first opening's lines would show
        // 462 the second time.
        EXPECT_EQ(lines, 231);
        // The deduction count equals the openings so far: 1, then 2.
        EXPECT_EQ(w.f.program.drill.DeductionCount, time);  // charged by Deduct for Answer
    }
}

}  // namespace
