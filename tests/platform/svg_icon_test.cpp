#include "platform/svg_icon.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

// A picture's icon holds it at the small sizes window managers ask for: a red disc drawn, its
// corners left clear. A file that is no SVG picture gives no icon.
TEST(SvgIcon, DrawsThePictureAtWindowIconSizes) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString disc = folder.filePath(QStringLiteral("disc.svg"));
    QFile file(disc);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
               R"(<circle cx="50" cy="50" r="45" fill="#ff0000"/></svg>)");
    file.close();

    const QIcon icon = platform::SvgIcon(disc);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    for (const QSize& size : icon.availableSizes()) {
        SCOPED_TRACE(size.width());
        const QImage image = icon.pixmap(size).toImage();
        EXPECT_EQ(image.pixelColor(size.width() / 2, size.height() / 2), QColor(Qt::red));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }

    const QString text = folder.filePath(QStringLiteral("note.svg"));
    QFile other(text);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("not a picture");
    other.close();
    EXPECT_TRUE(platform::SvgIcon(text).isNull());
    EXPECT_TRUE(platform::SvgIcon(folder.filePath(QStringLiteral("missing.svg"))).isNull());
}

}  // namespace
