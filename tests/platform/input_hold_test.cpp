#include "platform/input_hold.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QHoverEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gwindow.h"

namespace {

using platform::InputHold;

// The mouse events that reach the widgets it watches, by type.
class MouseLog final : public QObject {
  public:
    std::vector<QEvent::Type> types;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::Enter:
            case QEvent::Leave:
            case QEvent::HoverEnter:
            case QEvent::HoverMove:
            case QEvent::HoverLeave:
                types.push_back(event->type());
                break;
            default:
                break;
        }
        return false;
    }
};

void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPointF at = {5, 5}) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The point of `widget` as its window's native window counts it.
QPoint InWindow(const QWidget* widget, QPoint at) {
    return widget->mapTo(widget->window(), at);
}

// A window with an edit and a button, and what reached them.
struct TestWindow {
    TestWindow() {
        auto* layout = new QVBoxLayout(&window);  // owned by the window
        layout->setContentsMargins(20, 20, 20, 20);
        edit = new QLineEdit(&window);
        button = new QPushButton(QStringLiteral("Go"), &window);
        layout->addWidget(edit);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [this] {
            ++clicks;
            arrived.emplace_back("click");
        });
        QObject::connect(edit, &QLineEdit::textChanged,
                         [this](const QString& text) { arrived.push_back(text.toStdString()); });
        window.show();
    }

    QPoint ButtonCentre() const { return InWindow(button, button->rect().center()); }

    QWidget window;
    QLineEdit* edit = nullptr;
    QPushButton* button = nullptr;
    int clicks = 0;
    std::vector<std::string> arrived;  // clicks and the edit's text, in order
};

class InputOnHold : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowExposed(&w_.window)); }

    TestWindow w_;
};

TEST_F(InputOnHold, KeysArriveInOrderAfterTheHold) {
    {
        InputHold hold(&w_.window);
        QTest::keyClicks(w_.edit, "ab");
        QTest::keyClick(w_.edit, Qt::Key_Backspace);
        QTest::keyClicks(w_.edit, "c1");
        hold.Pump();
        EXPECT_TRUE(w_.edit->text().isEmpty());
        EXPECT_FALSE(hold.TakeMouse());
    }
    EXPECT_TRUE(w_.edit->text().isEmpty());  // posted, not sent
    QApplication::processEvents();
    EXPECT_EQ(w_.edit->text(), QStringLiteral("ac1"));
}

// Clicks wait as keys do, and all arrive in the one order they came: sent straight to the
// button, or through the window system as a real click is (the window passes it on to the
// widget under it).
TEST_F(InputOnHold, ClicksAndKeysArriveAfterTheHoldInTheOrderTheyCame) {
    {
        InputHold hold(&w_.window);
        QTest::keyClick(w_.edit, 'a');
        QTest::mouseClick(w_.button, Qt::LeftButton);
        QTest::keyClick(w_.edit, 'b');
        QTest::mouseClick(w_.window.windowHandle(), Qt::LeftButton, {}, w_.ButtonCentre());
        QTest::keyClick(w_.edit, 'c');
        hold.Pump();
        EXPECT_TRUE(w_.arrived.empty());
        EXPECT_FALSE(hold.TakeMouse());  // this step does not end on the mouse
    }
    EXPECT_TRUE(w_.arrived.empty());
    QApplication::processEvents();
    EXPECT_EQ(w_.arrived, (std::vector<std::string>{"a", "click", "ab", "click", "abc"}));
    EXPECT_FALSE(w_.button->isDown());
}

TEST_F(InputOnHold, ADoubleClickThroughTheWindowSystemArrivesAsTwoClicks) {
    {
        InputHold hold(&w_.window);
        QTest::mouseDClick(w_.window.windowHandle(), Qt::LeftButton, {}, w_.ButtonCentre());
        EXPECT_EQ(w_.clicks, 0);
    }
    QApplication::processEvents();
    EXPECT_EQ(w_.clicks, 2);  // as without the hold
    EXPECT_FALSE(w_.button->isDown());
}

// Button presses, releases and double-clicks wait; the pointer's way and the wheel are gone.
TEST_F(InputOnHold, ButtonsWaitAndMovesWheelAndHoverAreDropped) {
    struct Case {
        const char* name;
        std::function<void(QWidget*)> send;
        std::vector<QEvent::Type> arrive;
    };
    const QPointF at(5, 5);
    const Case cases[] = {
        {"LeftClick",
         [](QWidget* w) {
             SendMouse(w, QEvent::MouseButtonPress, Qt::LeftButton);
             SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton);
         },
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}},
        {"RightClick",
         [](QWidget* w) {
             SendMouse(w, QEvent::MouseButtonPress, Qt::RightButton);
             SendMouse(w, QEvent::MouseButtonRelease, Qt::RightButton);
         },
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}},
        {"DoubleClick",
         [](QWidget* w) { SendMouse(w, QEvent::MouseButtonDblClick, Qt::LeftButton); },
         {QEvent::MouseButtonDblClick}},
        {"Move", [](QWidget* w) { SendMouse(w, QEvent::MouseMove, Qt::NoButton); }, {}},
        {"Wheel",
         [at](QWidget* w) {
             QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(w, &wheel);
         },
         {}},
        {"EnterAndLeave",
         [at](QWidget* w) {
             QEnterEvent enter(at, at, w->mapToGlobal(at));
             QApplication::sendEvent(w, &enter);
             QEvent leave(QEvent::Leave);
             QApplication::sendEvent(w, &leave);
         },
         {}},
        {"Hover",
         [at](QWidget* w) {
             for (QEvent::Type type : {QEvent::HoverEnter, QEvent::HoverMove, QEvent::HoverLeave}) {
                 QHoverEvent hover(type, at, w->mapToGlobal(at), at);
                 QApplication::sendEvent(w, &hover);
             }
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MouseLog log;
        w_.button->installEventFilter(&log);
        {
            InputHold hold(&w_.window);
            c.send(w_.button);
            hold.Pump();
            EXPECT_TRUE(log.types.empty());
        }
        QApplication::processEvents();
        EXPECT_EQ(log.types, c.arrive);
        w_.button->removeEventFilter(&log);
    }
    EXPECT_EQ(w_.clicks, 1);
}

// What was held for a widget that has gone, or for a window that has closed meanwhile, goes
// nowhere; a release goes with its press.
TEST_F(InputOnHold, NothingArrivesWhereTheWidgetOrItsWindowWentMeanwhile) {
    struct Case {
        const char* name;
        // Does the child's part during the hold, then what happens to the screen meanwhile.
        std::function<void(TestWindow&)> during;
    };
    const Case cases[] = {
        {"ButtonDestroyed",
         [](TestWindow& t) {
             QTest::mouseClick(t.button, Qt::LeftButton);
             delete t.button;
         }},
        {"ButtonDestroyedReleasedBesideIt",
         [](TestWindow& t) {
             QWindow* native = t.window.windowHandle();
             QTest::mousePress(native, Qt::LeftButton, {}, t.ButtonCentre());
             QTest::mouseRelease(native, Qt::LeftButton, {}, QPoint(5, 5));  // in the margin
             delete t.button;
         }},
        {"WindowClosed",
         [](TestWindow& t) {
             QTest::mouseClick(t.button, Qt::LeftButton);
             QTest::keyClick(t.edit, 'x');
             t.window.close();
         }},
        {"WindowClosedClickedThroughTheWindowSystem",
         [](TestWindow& t) {
             QTest::mouseClick(t.window.windowHandle(), Qt::LeftButton, {}, t.ButtonCentre());
             t.window.close();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow t;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&t.window));
        MouseLog log;
        t.window.installEventFilter(&log);
        {
            InputHold hold(&t.window);
            c.during(t);
        }
        QApplication::processEvents();
        EXPECT_TRUE(t.arrived.empty());
        EXPECT_TRUE(log.types.empty());
    }
}

// A kit window counts as closed from the moment the window that owns it has accepted a close,
// though it may still be on screen.
TEST(InputOnHoldInKitWindows, NothingArrivesInAWindowWhoseOwnerIsClosing) {
    platform::TGWindow owner(nullptr, "owner");
    auto* window = new platform::TGWindow(&owner, "window");  // owned by its owner
    auto* button = new QPushButton(QStringLiteral("Go"), window->Client());
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    owner.show();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    {
        InputHold hold(window);
        QTest::mouseClick(button, Qt::LeftButton);
        owner.close();
        ASSERT_TRUE(window->IsClosing());
    }
    QApplication::processEvents();
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputOnHold, WatchingTheMouseCountsMovesAndRestoresTracking) {
    w_.button->setMouseTracking(true);
    w_.edit->setMouseTracking(false);
    {
        InputHold hold(&w_.window, true);
        EXPECT_TRUE(w_.window.hasMouseTracking());
        EXPECT_TRUE(w_.edit->hasMouseTracking());
        QTest::mouseMove(w_.edit, QPoint(5, 5));
        EXPECT_TRUE(hold.TakeMouse());
    }
    EXPECT_FALSE(w_.window.hasMouseTracking());
    EXPECT_FALSE(w_.edit->hasMouseTracking());
    EXPECT_TRUE(w_.button->hasMouseTracking());
}

// In a step that watches the mouse, the click that ends it is reported once and never arrives,
// its release neither; keys still wait for the end of the step.
TEST_F(InputOnHold, AClickEndsAStepThatWatchesTheMouseAndNeverArrives) {
    {
        InputHold hold(&w_.window, true);
        QTest::mouseClick(w_.button, Qt::LeftButton);
        QTest::keyClick(w_.edit, 'k');
        EXPECT_TRUE(hold.TakeMouse());
        EXPECT_FALSE(hold.TakeMouse());
        EXPECT_EQ(w_.clicks, 0);
    }
    QApplication::processEvents();
    EXPECT_EQ(w_.arrived, std::vector<std::string>{"k"});
    EXPECT_FALSE(w_.button->isDown());

    QTest::mouseClick(w_.button, Qt::LeftButton);
    EXPECT_EQ(w_.clicks, 1);
}

// Moves and the left, right and middle buttons end a step that watches the mouse; the wheel and
// the side buttons do not, though they are swallowed all the same, and none arrives afterwards.
TEST_F(InputOnHold, OnlyMovesAndTheThreeButtonsEndAStep) {
    struct MouseCase {
        const char* name;
        QEvent::Type type;
        Qt::MouseButton button;
        bool ends;
    };
    const MouseCase cases[] = {
        {"LeftDown", QEvent::MouseButtonPress, Qt::LeftButton, true},
        {"RightUp", QEvent::MouseButtonRelease, Qt::RightButton, true},
        {"MiddleDoubleClick", QEvent::MouseButtonDblClick, Qt::MiddleButton, true},
        {"Move", QEvent::MouseMove, Qt::NoButton, true},
        {"BackSideButton", QEvent::MouseButtonPress, Qt::BackButton, false},
        {"ForwardSideButtonUp", QEvent::MouseButtonRelease, Qt::ForwardButton, false},
    };
    MouseLog log;
    w_.button->installEventFilter(&log);
    const QPointF at(5, 5);
    for (const MouseCase& c : cases) {
        SCOPED_TRACE(c.name);
        InputHold hold(&w_.window, true);
        SendMouse(w_.button, c.type, c.button, at);
        EXPECT_EQ(hold.TakeMouse(), c.ends);
    }
    {
        SCOPED_TRACE("Wheel");
        InputHold hold(&w_.window, true);
        QWheelEvent wheel(at, w_.button->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w_.button, &wheel);
        EXPECT_FALSE(hold.TakeMouse());
    }
    QApplication::processEvents();
    EXPECT_TRUE(log.types.empty());
    EXPECT_EQ(w_.clicks, 0);
    w_.button->removeEventFilter(&log);
}

}  // namespace
