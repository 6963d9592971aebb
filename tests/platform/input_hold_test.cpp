#include "platform/input_hold.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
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

}  // namespace
