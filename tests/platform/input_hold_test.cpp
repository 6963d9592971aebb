#include "platform/input_hold.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>

namespace {

using platform::InputHold;

class InputOnHold : public testing::Test {
  protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window_);  // owned by the window
        edit_ = new QLineEdit(&window_);
        button_ = new QPushButton(QStringLiteral("Go"), &window_);
        layout->addWidget(edit_);
        layout->addWidget(button_);
        QObject::connect(button_, &QPushButton::clicked, [this] { ++clicks_; });
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    QWidget window_;
    QLineEdit* edit_ = nullptr;
    QPushButton* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(InputOnHold, KeysArriveInOrderAfterTheHold) {
    {
        InputHold hold(&window_);
        QTest::keyClicks(edit_, "ab");
        QTest::keyClick(edit_, Qt::Key_Backspace);
        QTest::keyClicks(edit_, "c1");
        hold.Pump();
        EXPECT_TRUE(edit_->text().isEmpty());
        EXPECT_FALSE(hold.TakeMouse());
    }
    EXPECT_TRUE(edit_->text().isEmpty());  // posted, not sent
    QApplication::processEvents();
    EXPECT_EQ(edit_->text(), QStringLiteral("ac1"));
}

TEST_F(InputOnHold, MouseIsReportedOnceAndSwallowed) {
    {
        InputHold hold(&window_);
        QTest::mouseClick(button_, Qt::LeftButton);
        EXPECT_TRUE(hold.TakeMouse());
        EXPECT_FALSE(hold.TakeMouse());
        EXPECT_EQ(clicks_, 0);
    }
    QApplication::processEvents();
    EXPECT_EQ(clicks_, 0);  // never delivered later either

    QTest::mouseClick(button_, Qt::LeftButton);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(InputOnHold, WatchingTheMouseCountsMovesAndRestoresTracking) {
    button_->setMouseTracking(true);
    edit_->setMouseTracking(false);
    {
        InputHold hold(&window_, true);
        EXPECT_TRUE(window_.hasMouseTracking());
        EXPECT_TRUE(edit_->hasMouseTracking());
        QTest::mouseMove(edit_, QPoint(5, 5));
        EXPECT_TRUE(hold.TakeMouse());
    }
    EXPECT_FALSE(window_.hasMouseTracking());
    EXPECT_FALSE(edit_->hasMouseTracking());
    EXPECT_TRUE(button_->hasMouseTracking());
}

// Moves and the left, right and middle buttons end a step that watches the mouse; the wheel and
// the side buttons do not, though they are swallowed all the same.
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
    const QPointF at(5, 5);
    for (const MouseCase& c : cases) {
        SCOPED_TRACE(c.name);
        InputHold hold(&window_, true);
        QMouseEvent event(c.type, at, button_->mapToGlobal(at), c.button,
                          c.type == QEvent::MouseButtonRelease ? Qt::NoButton : c.button,
                          Qt::NoModifier);
        QApplication::sendEvent(button_, &event);
        EXPECT_EQ(hold.TakeMouse(), c.ends);
    }
    {
        SCOPED_TRACE("Wheel");
        InputHold hold(&window_, true);
        QWheelEvent wheel(at, button_->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(button_, &wheel);
        EXPECT_FALSE(hold.TakeMouse());
    }
    EXPECT_EQ(clicks_, 0);
}

}  // namespace
