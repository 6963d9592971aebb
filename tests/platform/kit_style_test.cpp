#include "platform/kit_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

namespace {

// Pixels of `image` that are not transparent.
int Ink(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ink += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        }
    }
    return ink;
}

// The menu bar's overflow button keeps an icon, drawn by the kit at the sizes Qt's own has, and
// every other icon is the platform style's.
TEST(KitStyle, DrawsTheOverflowChevronsAndLeavesOtherIconsToTheBase) {
    const platform::KitStyle style(QApplication::style()->name());
    const QIcon chevrons = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    for (const int size : {16, 32}) {
        SCOPED_TRACE(size);
        const QImage image = chevrons.pixmap(size).toImage();
        EXPECT_EQ(image.size(), QSize(size, size));
        const int ink = Ink(image);
        EXPECT_GT(ink, size * size / 20);  // two strokes: a few pixels each
        EXPECT_LT(ink, size * size / 2);   // not a filled square
    }
    EXPECT_FALSE(style.standardIcon(QStyle::SP_DialogOkButton).isNull());
    EXPECT_EQ(style.baseStyle()->name(), QApplication::style()->name());
}

}  // namespace
