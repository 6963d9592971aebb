#pragma once

// A program started from a settings record with its title window up, and the work window
// opened from it as a child would open it: Enter on the title window.

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/control_name.h"
#include "platform/resources.h"
#include "ui/main_window.h"
#include "ui/tutor_window.h"
#include "ui_fixture.h"

namespace ui_test {

class WorkWindowFixture {
  public:
    WorkWindowFixture(const zotal::Variant& variant, const std::string& record) : f(variant) {
        f.WriteSettingsFile(record);
        f.StartUp();
    }

    // Starts the title window (once) and presses Enter on it.
    ui::TTutorWindow* Open() {
        if (title == nullptr) {
            f.app->Start();
            title = qobject_cast<ui::TMainWindow*>(f.app->MainWindow());
        }
        QTest::keyClick(title->Client(), Qt::Key_Return);
        QApplication::processEvents();  // lets the window take its maximised size
        window = OpenWindow();
        if (window != nullptr) {
            window->Pacing().frame = std::chrono::milliseconds(0);
        }
        return window;
    }

    // Called at every second the engine waits, after the fake clock has moved on by it.
    std::function<void()> onWait;

    // The work window open in front of the title window; from here on its waits run the clock.
    ui::TTutorWindow* OpenWindow() {
        for (auto* w : title->findChildren<ui::TTutorWindow*>()) {
            if (!w->IsClosing()) {
                RunClockInWaits(w);
                return w;
            }
        }
        return nullptr;
    }

    // Every problem of the set becomes this one, so the window shows it whichever is drawn.
    void SetEveryProblem(int top, int bottom, int third = 0) {
        auto& d = f.program.drill;
        for (int i = 0; i < d.ProblemCount; ++i) {
            zotal::Problem& p = d.Problems[static_cast<std::size_t>(i)];
            p.Top = top;
            p.Bottom = bottom;
            p.Third = third;
            p.Result = f.program.variant->Subtracts() ? top - bottom : top + bottom + third;
        }
    }

    void Key(char c) { QTest::keyClick(window->Client(), c); }
    void Key(Qt::Key key) { QTest::keyClick(window->Client(), key); }
    void Type(const std::string& keys) {
        for (char c : keys) {
            Key(c);
        }
    }
    // Types the answer of the problem on screen as a number, in the entry direction in force.
    void TypeResult() {
        const std::string digits = std::to_string(zotal::CurrentProblem(f.program).Result);
        if (f.program.drill.Direction == 'r') {
            Type(digits);
        } else {
            Type(std::string(digits.rbegin(), digits.rend()));
        }
    }
    void AnswerRight() {
        TypeResult();
        Key(Qt::Key_Return);
    }

    QAbstractButton* Button(int id) const {
        return window->Client()->findChild<QAbstractButton*>(platform::ControlName(id));
    }
    void Click(int id) {
        QAbstractButton* button = Button(id);
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    bool KeyTableIs(const char* name) const {
        return f.app->KeyTableInForce() == platform::Resources::Instance().FindKeyTable(name);
    }

    // The draws of one object, in the order they were made.
    std::vector<platform::DrawItem> DrawsOf(const void* source) const {
        std::vector<platform::DrawItem> items;
        for (const platform::DrawItem& item : window->DrawRecord()) {
            if (item.source == source) {
                items.push_back(item);
            }
        }
        return items;
    }

    ProgramFixture f;
    ui::TMainWindow* title = nullptr;
    ui::TTutorWindow* window = nullptr;

  private:
    // The fake clock stands still on its own, so a wait would never end: each turn of a wait
    // moves it on by one second. The window's own hook still runs (it shows the screen and holds
    // the keys); when the window goes, the wait ends and the hook goes with it.
    void RunClockInWaits(ui::TTutorWindow* opened) {
        if (hooked_ == opened) {
            return;
        }
        auto inner = f.program.WaitHook;
        const QPointer<ui::TTutorWindow> open(opened);
        f.program.WaitHook = [this, inner, open] {
            ++f.now;
            if (onWait) {
                onWait();
            }
            return open && inner && inner();
        };
        hooked_ = opened;
        QObject::connect(opened, &QObject::destroyed, &hookOwner_, [this, gone = opened] {
            if (hooked_ == gone) {
                f.program.WaitHook = nullptr;
                hooked_ = nullptr;
            }
        });
    }

    const void* hooked_ = nullptr;  // the window whose wait hook is in place
    QObject hookOwner_;             // ends the watch on the windows before the program goes
};

}  // namespace ui_test
