/*
 * Tests how TGWindow keeps and paints what is drawn on it, and how TLabel sizes its text. The
 * WindowDrawing fixture shows a green window and reads pixels from a grab of its client area,
 * mapping logical points to device pixels with ClientStage so that the checks hold at every window
 * size. Drawing goes through a TPort opened on the window: each Draw appends a snapshot to
 * DrawRecord and is painted until InvalidateAll erases the record, while graphics added with
 * AddGraphic stay. The LabelExtent tests measure label corners and ink against font size, maximum
 * width and the fixed-pitch face.
 */
#include "platform/gwindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QTest>
#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/graphic.h"
#include "platform/port.h"
#include "platform/text_metrics.h"

namespace {

using namespace platform;

class WindowDrawing : public testing::Test {
  protected:
    void SetUp() override {
        window_.SetBackground(TBrush(TColor(colors::Green)));
        ShowAt({640, 480});
    }

    // Waits until the window is exposed and its events are handled, so that grabs see the new
    // size.
    void ShowAt(QSize size) {
        window_.resize(size);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        QApplication::processEvents();
        ASSERT_EQ(window_.Client()->size(), size);  // no menu: the client is the whole window
    }

    // The colour on screen at logical point `p`.
    QRgb PixelAt(QPointF p) {
        QApplication::processEvents();
        const QImage image = window_.Client()->grab().toImage();
        // Logical points are mapped to device pixels, so one point names the same spot of the
        // drawing at any window size.
        const QPointF device = window_.ClientStage().ToDevice(QRectF(p, QSizeF())).topLeft();
        return image.pixel(device.toPoint());
    }

    static QRgb Colour(int index) { return TColor(index).ToQColor().rgb(); }

    // The box spans logical (100,100) to (300,200): the point (200,150) lies inside it and
    // (400,150) outside, as the tests below rely on.
    TRectangle* RedBox() {
        auto* box = window_.Make<TRectangle>(TPoint(100, 100), TPoint(300, 200));
        box->SetBrush(TBrush(TColor(colors::Red)));
        return box;
    }

    TGWindow window_{nullptr, "test"};
    TPort port_;
};

TEST_F(WindowDrawing, OpenPortRecordsASnapshotOfEachDraw) {
    auto* label = window_.Make<TLabel>(20, 30, "before");
    const TRectangle* box = RedBox();
    port_.Open(window_);
    port_.Draw(*label);
    port_.Draw(*box);
    // Changing the label after it was drawn must leave the recorded entry alone, as record[0]
    // shows; only the next Draw, record[2], takes the new text and corner.
    label->SetText(std::string_view("after"));
    label->SetFirstCorner({50, 60});

    const std::vector<DrawItem>& record = window_.DrawRecord();
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0].kind, GraphicKind::Label);
    EXPECT_EQ(record[0].source, label);
    EXPECT_EQ(record[0].text, QStringLiteral("before"));
    EXPECT_EQ(record[0].first, TPoint(20, 30));
    EXPECT_EQ(record[1].kind, GraphicKind::Rectangle);
    EXPECT_EQ(record[1].first, TPoint(100, 100));
    EXPECT_EQ(record[1].second, TPoint(300, 200));
    EXPECT_EQ(record[1].brush.color, TColor(colors::Red));

    port_.Draw(*label);
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[2].text, QStringLiteral("after"));
    EXPECT_EQ(record[2].first, TPoint(50, 60));
}

TEST_F(WindowDrawing, ClosedPortRecordsNothing) {
    const TRectangle* box = RedBox();
    // Drawing before Open and after Close both leave no entry and no paint.
    port_.Draw(*box);
    port_.Open(window_);
    port_.Close();
    port_.Draw(*box);
    EXPECT_TRUE(window_.DrawRecord().empty());
    EXPECT_EQ(PixelAt({200, 150}), Colour(colors::Green));
}

TEST_F(WindowDrawing, DrawIsOnScreenAtEverySizeUntilErased) {
    const TRectangle* box = RedBox();
    port_.Open(window_);
    port_.Draw(*box);

    struct Size {
        const char* name;
        QSize size;
    };
    for (const Size& s :
         {Size{"reference", {640, 480}}, Size{"wide", {1000, 500}}, Size{"tall", {400, 700}}}) {
        SCOPED_TRACE(s.name);
        ShowAt(s.size);
        EXPECT_EQ(PixelAt({200, 150}), Colour(colors::Red));
        EXPECT_EQ(PixelAt({400, 150}), Colour(colors::Green));
    }

    // InvalidateAll empties the record, and the painted box goes with it.
    window_.InvalidateAll();
    EXPECT_TRUE(window_.DrawRecord().empty());
    EXPECT_EQ(PixelAt({200, 150}), Colour(colors::Green));
}

TEST_F(WindowDrawing, DisplayListOutlivesErasing) {
    window_.AddGraphic(RedBox());
    auto* blue = window_.Make<TRectangle>(TPoint(400, 300), TPoint(500, 400));
    blue->SetBrush(TBrush(TColor(colors::Blue)));
    port_.Open(window_);
    port_.Draw(*blue);
    EXPECT_EQ(PixelAt({450, 350}), Colour(colors::Blue));

    // The box added with AddGraphic survives the erase; the blue one, drawn only through the port,
    // does not.
    window_.InvalidateAll();
    EXPECT_EQ(PixelAt({200, 150}), Colour(colors::Red));
    EXPECT_EQ(PixelAt({450, 350}), Colour(colors::Green));
}

// Black script on red over the window's green: a pixel where black ink met the green shows
// green darkened, which neither the red box nor its edge against the green can give.
bool InkOnTheWindow(QRgb pixel) {
    return qGreen(pixel) > 10 && qRed(pixel) + qGreen(pixel) < 235;
}

TEST_F(WindowDrawing, OpaqueLabelCoversItsInkAtEverySize) {
    TTextPen script;
    script.SetFont(fonts::Script);
    script.SetSize(30);
    script.SetTextColor(TColor(colors::Black));
    script.SetBackColor(TColor(colors::Red));
    struct Name {
        const char* text;
        int maxWidth;
    };
    const Name names[] = {
        {"Ali", 0}, {"Kimberly", 0}, {"jiffy", 0}, {"Samantha", 86}, {"WWWWWWWW", 86}};
    std::vector<TLabel*> labels;
    port_.Open(window_);
    for (std::size_t i = 0; i < std::size(names); ++i) {
        // Names are 60 units apart, starting at y 20; the last two, at y 200 and 260, are limited
        // to 86 units.
        auto* label = window_.Make<TLabel>(20, 20 + 60 * static_cast<int>(i), names[i].text);
        label->SetTextPen(script);
        label->SetMaxWidth(names[i].maxWidth);
        port_.Draw(*label);
        labels.push_back(label);
    }
    for (const QSize size : {QSize(320, 240), QSize(640, 480), QSize(800, 600), QSize(1280, 1024),
                             QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        ShowAt(size);
        QApplication::processEvents();
        const QImage image = window_.Client()->grab().toImage();
        int inkOnWindow = 0;
        // Counts ink lying on the window's green across the whole grab; opaque labels must leave
        // none.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                inkOnWindow += InkOnTheWindow(image.pixel(x, y)) ? 1 : 0;
            }
        }
        EXPECT_EQ(inkOnWindow, 0);
        // The narrowed names put no red and no ink past their width (and the pixel of
        // antialiasing round the ink).
        QRectF beyond = window_.ClientStage().ToDevice(QRectF(20 + 86, 200, 100, 100));
        beyond.setLeft(beyond.left() + 2);
        int marked = 0;
        // The region runs from x 106 to 206 and y 200 to 300, covering the two narrowed labels;
        // any pixel there other than the window's green counts as a mark.
        for (int y = static_cast<int>(beyond.top()); y < static_cast<int>(beyond.bottom()); ++y) {
            for (int x = static_cast<int>(std::ceil(beyond.left()));
                 x < static_cast<int>(beyond.right()); ++x) {
                marked += image.pixel(x, y) != Colour(colors::Green) ? 1 : 0;
            }
        }
        EXPECT_EQ(marked, 0);
    }
}

TEST(LabelExtent, ALongTextIsNarrowedToItsWidthAndAShortOneIsNot) {
    TTextPen script;
    script.SetFont(fonts::Script);
    script.SetSize(30);
    TLabel label(10, 10, "");
    label.SetTextPen(script);
    label.SetMaxWidth(86);
    label.SetText(std::string_view("Ali"));
    EXPECT_EQ(label.Snapshot().squeeze, 1.0);
    // Ali fits in 86 units, so it is not squeezed, and its right corner stays the same when the
    // limit is set to 0.
    const int natural = label.SecondCorner().x;
    label.SetMaxWidth(0);
    EXPECT_EQ(label.SecondCorner().x, natural);

    label.SetText(std::string_view("MMMMMMMM"));
    const DrawItem wide = label.Snapshot();
    EXPECT_EQ(wide.squeeze, 1.0);
    EXPECT_GT(wide.ink.right(), 10 + 86);
    // Eight Ms overrun 86 units unsqueezed; under the limit the squeeze factor falls below one
    // half, and the ink fits between x 10 and 96 within a hundredth.
    label.SetMaxWidth(86);
    const DrawItem narrowed = label.Snapshot();
    EXPECT_LT(narrowed.squeeze, 0.5);
    EXPECT_LE(narrowed.ink.right(), 10 + 86 + 0.01);
    EXPECT_GE(narrowed.ink.left(), 10 - 0.01);
    EXPECT_LE(label.SecondCorner().x, 10 + 86);
    EXPECT_EQ(label.SecondCorner().y, 40);  // as tall as before
}

TEST(WindowSize, NeverSmallerThanHalfTheStage) {
    TGWindow window(nullptr, "small");
    window.resize(100, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    // Even for a 100 by 30 request, the client area stays at least half the stage each way, and
    // the scale stays at least 0.5.
    EXPECT_GE(window.Client()->width(), Stage::Width / 2);
    EXPECT_GE(window.Client()->height(), Stage::Height / 2);
    EXPECT_GE(window.ClientStage().Scale(), 0.5);

    window.showNormal();
    // A request for 0 by 0 gives exactly half the stage.
    window.resize(0, 0);
    QApplication::processEvents();
    EXPECT_EQ(window.Client()->size(), QSize(Stage::Width / 2, Stage::Height / 2));

    // A window of a window, made maximised, comes back from maximised at the stage's size.
    TGWindow child(&window, "child");
    // A child made maximised before Create and then restored takes the stage's full size, not the
    // empty size requested.
    child.RequestPlace(QPoint(10, 10), QSize());
    child.SetMaximized(true);
    child.Create();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&child));
    child.showNormal();
    QApplication::processEvents();
    EXPECT_EQ(child.Client()->size(), QSize(Stage::Width, Stage::Height));
}

TEST(LabelExtent, FixedPitchDigitsAreSixTenthsOfTheSizeWide) {
    struct Case {
        const char* name;
        int size;
        const char* text;
    };
    const Case cases[] = {
        {"one digit at 100", 100, "7"},
        {"work window column", 100, "12345"},
        {"small digits", 40, "0123456789"},
        {"large operator", 160, "+"},
        {"blank", 100, "   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTextPen pen;
        pen.SetFont(fonts::FixedPitch);
        pen.SetSize(c.size);
        TLabel label(10, 20, "");
        label.SetTextPen(pen);
        label.SetText(std::string_view(c.text));
        // The expected width is 0.6 times the size per character; for example 12345 at 100 gives
        // 300, with 9 allowed either way. The height equals the size.
        const double expected = 0.6 * c.size * static_cast<double>(std::strlen(c.text));
        EXPECT_NEAR(label.SecondCorner().x - label.FirstCorner().x, expected, 0.03 * expected);
        EXPECT_EQ(label.SecondCorner().y - label.FirstCorner().y, c.size);
    }
}

// The digits a child reads come from a face with a plain zero; a missing font package would
// put some other face in its place without a word.
TEST(LabelExtent, FixedPitchFaceIsTheOneChosenAndAllItsCharactersAreOneWidth) {
    TTextPen pen;
    pen.SetFont(fonts::FixedPitch);
    pen.SetSize(100);
    pen.SetStyle(styles::Bold);
    const QFontInfo face(FontFor(pen));
    EXPECT_TRUE(face.family().startsWith(QStringLiteral("Nimbus Mono PS")))
        << face.family().toStdString();
    EXPECT_TRUE(face.fixedPitch());
    EXPECT_TRUE(face.bold());
    // At size 100 every character checked, the blank among them, is 60 wide within half a unit, so
    // digits and operators line up in columns.
    for (const char* text : {"0", "1", " ", "-", "+"}) {
        EXPECT_NEAR(TextWidth(pen, QString::fromLatin1(text)), 60, 0.5) << text;
    }
}

TEST(LabelExtent, FollowsTheTextAndPenOfTheMoment) {
    TLabel label(0, 0, "88");
    TTextPen pen;
    pen.SetFont(fonts::FixedPitch);
    pen.SetSize(100);
    label.SetTextPen(pen);
    // 88 at size 100 is 120 wide, with 3 percent allowed at each step. Dropping a digit halves the
    // width, and setting the pen again at size 50 halves it once more and makes the label 50 tall.
    EXPECT_NEAR(label.SecondCorner().x, 120, 3.6);
    label.SetText(std::string_view("8"));
    EXPECT_NEAR(label.SecondCorner().x, 60, 1.8);
    pen.SetSize(50);
    label.SetTextPen(pen);
    EXPECT_NEAR(label.SecondCorner().x, 30, 0.9);
    EXPECT_EQ(label.SecondCorner().y, 50);
}

}  // namespace
