/*
 * Tests the help window. HelpWindowSize turns a screen's available size into the window's size.
 * The HelpEngine singleton shows a help file in one shared text browser, titled from the file and
 * sized by HelpWindowSize; Escape hides it and the next request for help reuses it. Each fixture
 * test owns a widget that stands as the help's owner.
 */
#include "platform/help_engine.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <memory>

namespace {

using platform::HelpEngine;
using platform::HelpWindowSize;

// The expected sizes are nine tenths of each side on the small screens (640x456 gives 576x410.4,
// kept as 410) and half the width by three quarters of the height on the larger ones (1920x1080
// gives 960x810).
TEST(HelpWindowSize, ReadableOnASmallScreenAndNeverLargerThanIt) {
    const struct {
        const char* name;
        QSize available;
        QSize size;
    } cases[] = {
        {"SmallScreen", {640, 480}, {576, 432}},
        {"SmallScreenUnderAPanel", {640, 456}, {576, 410}},
        {"TinyScreen", {320, 240}, {288, 216}},
        {"Laptop", {1280, 800}, {640, 600}},
        {"LargeScreen", {1920, 1080}, {960, 810}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HelpWindowSize(c.available), c.size);
    }
}

class HelpWindow : public testing::Test {
  protected:
    // Quit runs while the owner still exists, since the owner is destroyed only after TearDown;
    // draining events afterwards lets the next test start with nothing of this one pending.
    void TearDown() override {
        HelpEngine::Instance().Quit(owner.get());
        QApplication::processEvents();
    }

    // A failed ShowIndex marks the test failed without stopping it, and the singleton's window is
    // still returned, so callers check it for null.
    QTextBrowser* Show(const char* file) {
        EXPECT_TRUE(HelpEngine::Instance().ShowIndex(owner.get(), QString::fromLatin1(file)));
        return HelpEngine::Instance().Window();
    }

    std::unique_ptr<QWidget> owner = std::make_unique<QWidget>();
};

TEST_F(HelpWindow, IsTitledAsTheFileTitlesItself) {
    const struct {
        const char* file;
        const char* title;
    } cases[] = {
        {"titled.hlp", "ZOTEST Help - Testing the Help Window"},
        {"headed.hlp", "ZOTEST: Only a Heading"},
        {"plain.hlp", "plain.hlp"},
    };
    // The three files cover a title of the file's own, a heading only, and neither, where the file
    // name serves as the title.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QTextBrowser* help = Show(c.file);
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->windowTitle(), QString::fromLatin1(c.title));
    }
}

TEST_F(HelpWindow, OpensSizedForItsScreenAndEscapeClosesIt) {
    QTextBrowser* help = Show("titled.hlp");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    const QRect available = owner->screen()->availableGeometry();
    EXPECT_EQ(help->size(), HelpWindowSize(available.size()));
    EXPECT_TRUE(available.contains(help->geometry()));

    // Escape only hides the browser; the later Show must hand back the very same pointer and make
    // it visible again.
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());

    // Help again brings the same window back.
    EXPECT_EQ(Show("titled.hlp"), help);
    EXPECT_TRUE(help->isVisible());
}

}  // namespace
